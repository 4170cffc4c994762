import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../features/', import.meta.url));
const files = readdirSync(root, { recursive: true }).sort();

/** The files below features/ whose path matches. */
export const featureFiles = (pattern) => files.filter((file) => pattern.test(file)).map((file) => root + file);

/** All the code and art that a picture can come of. */
export function sourceFiles() {
    const shared = ['../art/', './'].map((folder) => fileURLToPath(new URL(folder, import.meta.url)));
    const below = (folder) => readdirSync(folder, { recursive: true }).map((file) => folder + file);
    return [...shared.flatMap(below).sort(), ...featureFiles(/./)].filter((file) => /\.(js|svg)$/.test(file));
}

/** Every feature's modules of one kind: "routes" finds routes.js and cart.routes.js. */
export const featureModules = (kind) =>
    Promise.all(featureFiles(new RegExp(`[/.]${kind}\\.js$`)).map((file) => import(file)));

/** One table from the exports of that name. Two features that claim one key are a mistake. */
export function mergeExports(modules, name) {
    const table = new Map();
    for (const [key, value] of modules.flatMap((module) => Object.entries(module[name] ?? {}))) {
        if (table.has(key)) throw new Error(`Two features define "${key}"`);
        table.set(key, value);
    }
    return table;
}
