import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { featureFiles, featureModules, mergeExports } from './features.js';
import { replaceFile } from './files.js';
import { player } from './state.js';

// Keyed by content, so every copy of the sandbox on the machine can share it.
const cacheFolder = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'velmora-sandbox');

const encoders = {
    png: (image) => image.png({ compressionLevel: 3 }),
    jpg: (image) => image.flatten({ background: 'white' }).jpeg({ quality: 90 }),
    webp: (image, delay) => image.webp({ quality: 92, effort: 1, delay }),
};

let painters;

/** "{name}" stands for part of a file or folder name, "{name...}" for any run of the path. */
function toRegExp(pattern) {
    const source = pattern.replace(/\{(\w+)(\.\.\.)?\}|[^\w/]/g, (text, name, spansFolders) =>
        name ? `(?<${name}>${spansFolders ? '.' : '[^/]'}+?)` : `\\${text}`,
    );
    return new RegExp(`^${source}$`);
}

/** Every way to draw a picture, the most exact pattern first. */
async function loadPainters() {
    const table = mergeExports(await featureModules('pictures'), 'default');
    for (const file of featureFiles(/\/art\/.*\.svg$/)) {
        table.set(file.replace(/^.*\/art\/|\.svg$/g, ''), () => readFileSync(file, 'utf8'));
    }
    const exactness = (pattern) => pattern.replace(/\{.*?\}/g, '').length;
    return [...table]
        .sort(([a], [b]) => exactness(b) - exactness(a))
        .map(([pattern, paint]) => ({ pattern: toRegExp(pattern), paint }));
}

async function paint(name) {
    for (const painter of await (painters ??= loadPainters())) {
        const match = name.match(painter.pattern);
        const drawing = match && (await painter.paint({ ...match.groups }, player));
        if (drawing) return typeof drawing === 'string' ? { frames: [drawing] } : drawing;
    }
    return null;
}

async function render({ frames, frameSeconds = 0.1 }, format) {
    const { default: sharp } = await import('sharp');
    const sources = frames.map((svg) => Buffer.from(svg));
    if (format !== 'webp' || frames.length === 1) return encoders[format](sharp(sources[0])).toBuffer();
    const delays = frames.map(() => Math.round(frameSeconds * 1000));
    return encoders.webp(sharp(sources, { join: { animated: true } }), delays).toBuffer();
}

/** The picture at a path below the asset root, in the format of its extension; null if no feature draws it. */
export async function picture(path) {
    const [, name, extension] = path.match(/^(.*)\.(png|jpe?g|webp)$/) ?? [];
    const drawing = name && (await paint(name));
    return drawing ? encoded(drawing, extension.replace('jpeg', 'jpg')) : null;
}

/** What a route returns when its answer is a picture instead of JSON. */
export class PictureAnswer {
    constructor(svg, format = 'jpg') {
        this.reply = () => encoded({ frames: [svg] }, format);
    }
}

async function encoded(drawing, format) {
    const file = join(cacheFolder, `${createHash('sha1').update(JSON.stringify(drawing)).digest('hex')}.${format}`);
    if (!existsSync(file)) replaceFile(file, await render(drawing, format));
    return { type: format, body: readFileSync(file) };
}
