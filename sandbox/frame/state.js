import { existsSync, readFileSync, renameSync } from 'node:fs';
import { featureModules } from './features.js';
import { replaceFile } from './files.js';

let shares = [];
let stateFile;
let saved;

/** The one player of this sandbox: plain JSON, to which each feature adds its share. */
export const player = {};

const isObject = (value) => value?.constructor === Object;

function merge(target, source) {
    for (const [key, value] of Object.entries(source ?? {})) {
        target[key] = isObject(value) ? merge(isObject(target[key]) ? target[key] : {}, value) : value;
    }
    return target;
}

/** Calls the function of that name in every feature's player.js and merges what they return. */
export const gather = (name, ...args) => shares.reduce((all, share) => merge(all, share[name]?.(...args)), {});

function newPlayer(kind) {
    if (kind !== 'fresh' && kind !== 'veteran') throw new Error(`There is no player "${kind}": try fresh or veteran`);
    return structuredClone(merge({ kind, ...gather('fresh') }, kind === 'veteran' ? gather('veteran') : {}));
}

function become(other) {
    for (const key of Object.keys(player)) delete player[key];
    Object.assign(player, other);
}

function readSaved() {
    if (!stateFile || !existsSync(stateFile)) return null;
    try {
        return JSON.parse(readFileSync(stateFile, 'utf8'));
    } catch {
        console.error(`sandbox: ${stateFile} is damaged; setting it aside and starting over`);
        renameSync(stateFile, `${stateFile}.damaged`);
        return null;
    }
}

export function save() {
    const text = JSON.stringify(player);
    if (stateFile && text !== saved) replaceFile(stateFile, text);
    saved = text;
}

export async function loadState(kind, file) {
    shares = await featureModules('player');
    stateFile = file;
    const earlier = readSaved();
    // A player saved before a feature existed is given that feature's share.
    become({ ...newPlayer(earlier?.kind ?? kind), ...earlier });
    save();
}

/** Runs an action on the player and saves her, or leaves her as she was if it throws. */
export function transact(action) {
    try {
        const result = action(player);
        save();
        return result;
    } catch (error) {
        become(JSON.parse(saved));
        throw error;
    }
}

export function resetPlayer(kind = player.kind) {
    become(newPlayer(kind));
    save();
}

export const presetNames = () => [...new Set(shares.flatMap((share) => Object.keys(share.presets ?? {})))].sort();

/** Applies a preset. Several features may each do their part of one. */
export function applyPreset(name) {
    const parts = shares.map((share) => share.presets?.[name]).filter(Boolean);
    if (parts.length === 0) {
        throw new Error(`There is no preset "${name}". There are: ${presetNames().join(', ')}`);
    }
    transact(() => parts.forEach((part) => part(player)));
}
