import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { featureFiles, featureModules, mergeExports, sourceFiles } from './features.js';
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
let sourcesHash;

const hash = (...parts) => parts.reduce((sum, part) => sum.update(part), createHash('sha1')).digest('hex');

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

/** Loads the features' painters, which the first picture would otherwise wait for. */
export const loadPictures = () => (painters ??= loadPainters());

/** The drawing at a path, and whether a painter that takes the player had a say in it. */
async function paint(name) {
    let isPersonal = false;
    for (const painter of await loadPictures()) {
        const match = name.match(painter.pattern);
        if (!match) continue;
        isPersonal ||= painter.paint.length > 1;
        const drawing = await painter.paint({ ...match.groups }, player);
        if (drawing) return { drawing: typeof drawing === 'string' ? { frames: [drawing] } : drawing, isPersonal };
    }
    return {};
}

/** The layers of a drawing, each `{ left, top, svg }`, rendered side by side and laid over its one frame as pixels. */
async function laidOver(sharp, base, layers) {
    const rendered = await Promise.all(
        layers.map(async ({ left, top, svg }) => {
            const { data, info } = await sharp(Buffer.from(svg)).raw().toBuffer({ resolveWithObject: true });
            return { input: data, raw: info, left, top };
        }),
    );
    const { data, info } = await sharp(base).composite(rendered).raw().toBuffer({ resolveWithObject: true });
    return sharp(data, { raw: info });
}

/** The bytes of a drawing in a format. */
export async function render({ frames, frameSeconds = 0.1, layers = [] }, format) {
    const { default: sharp } = await import('sharp');
    const sources = frames.map((svg) => Buffer.from(svg));
    if (layers.length) return encoders[format](await laidOver(sharp, sources[0], layers)).toBuffer();
    if (format !== 'webp' || frames.length === 1) return encoders[format](sharp(sources[0])).toBuffer();
    const delays = frames.map(() => Math.round(frameSeconds * 1000));
    return encoders.webp(sharp(sources, { join: { animated: true } }), delays).toBuffer();
}

/** The file that holds a drawing in that format. */
async function rendered(drawing, format) {
    const file = join(cacheFolder, `${hash(JSON.stringify(drawing))}.${format}`);
    if (!existsSync(file)) replaceFile(file, await render(drawing, format));
    return file;
}

const reply = (file, format) => ({ type: format, body: readFileSync(file) });

/** Drawing a figure only to find it rendered already is most of a journey's wait, so paths are remembered too. */
function shortcutTo(path) {
    sourcesHash ??= hash(...sourceFiles().map((file) => readFileSync(file)));
    return join(cacheFolder, 'paths', hash(sourcesHash, path));
}

/** The pictures being drawn, by path: a portrait that a screen shows twice is asked for twice at once. */
const underWay = new Map();

/** The picture at a path below the asset root, in the format of its extension; null if no feature draws it. */
export function picture(path) {
    if (!underWay.has(path)) underWay.set(path, draw(path).finally(() => underWay.delete(path)));
    return underWay.get(path);
}

async function draw(path) {
    const [, name, extension] = path.match(/^(.*)\.(png|jpe?g|webp)$/) ?? [];
    if (!name) return null;
    const format = extension.replace('jpeg', 'jpg');
    const shortcut = shortcutTo(path);
    const known = existsSync(shortcut) && readFileSync(shortcut, 'utf8');
    if (known && existsSync(known)) return reply(known, format);

    const { drawing, isPersonal } = await paint(name);
    if (!drawing) return null;
    const file = await rendered(drawing, format);
    if (!isPersonal) replaceFile(shortcut, file);
    return reply(file, format);
}

/** What a route returns when its answer is a picture instead of JSON. */
export class PictureAnswer {
    /** `drawing` is an SVG, or what a painter returns. */
    constructor(drawing, format = 'jpg') {
        const frames = typeof drawing === 'string' ? { frames: [drawing] } : drawing;
        this.reply = async () => reply(await rendered(frames, format), format);
    }
}
