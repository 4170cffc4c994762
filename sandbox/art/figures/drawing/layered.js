// The renderer gives every group that has a filter, a mask or an opacity a canvas as big as the whole document, and a
// figure has dozens of them. Drawn whole, a figure of 640 by 1280 pixels took a second of one processor; each of its
// layers drawn on the pixels that it covers, side by side, takes a fraction of that.

import sharp from 'sharp';
import { svgDocument } from './svg.js';

/** Units per pixel of the small rendering that finds what a layer paints. */
const PROBE_UNITS = 4;

/** How far beyond what a layer paints its groups may reach, in units: three times the widest blur's deviation. */
const REACH = 32;

// A figure's layers are the same in each of its views, and a screen asks for a few views of a look at once.
const paintedBoxes = new Map();
const MOST_BOXES_KEPT = 1024;

/** The part of the canvas [x, y, width, height] that the markup paints, as [left, top, right, bottom]; null if none. */
async function paintedBox(canvas, markup) {
    const { data, info } = await sharp(Buffer.from(svgDocument(canvas, 1 / PROBE_UNITS, markup)))
        .extractChannel('alpha')
        .raw()
        .toBuffer({ resolveWithObject: true });
    let [left, top, right, bottom] = [info.width, info.height, -1, -1];
    for (let y = 0; y < info.height; y++) {
        for (let x = 0; x < info.width; x++) {
            if (!data[y * info.width + x]) continue;
            [left, right] = [Math.min(left, x), Math.max(right, x)];
            [top, bottom] = [Math.min(top, y), y];
        }
    }
    if (right < 0) return null;
    const [x, y] = canvas;
    return [left * PROBE_UNITS + x, top * PROBE_UNITS + y, (right + 1) * PROBE_UNITS + x, (bottom + 1) * PROBE_UNITS + y];
}

function rememberedBox(canvas, markup) {
    const key = `${canvas}\n${markup}`;
    const box = paintedBoxes.get(key) ?? paintedBox(canvas, markup);
    paintedBoxes.delete(key);
    if (paintedBoxes.size >= MOST_BOXES_KEPT) paintedBoxes.delete(paintedBoxes.keys().next().value);
    paintedBoxes.set(key, box);
    return box;
}

/** A layer's `{ left, top, svg }` on the whole pixels of the view that it may cover; null if it covers none. */
async function layerOnItsPixels(canvas, [x, y, width, height], scale, markup) {
    const painted = await rememberedBox(canvas, markup);
    if (!painted) return null;
    const pixel = (at, from, side) => Math.min(Math.max(0, (at - from) * scale), Math.round(side * scale));
    const [left, top] = [pixel(painted[0] - REACH, x, width), pixel(painted[1] - REACH, y, height)].map(Math.floor);
    const [right, bottom] = [pixel(painted[2] + REACH, x, width), pixel(painted[3] + REACH, y, height)].map(Math.ceil);
    if (right <= left || bottom <= top) return null;
    const box = [x + left / scale, y + top / scale, (right - left) / scale, (bottom - top) / scale];
    return { left, top, svg: svgDocument(box, scale, markup) };
}

/**
 * The box [x, y, width, height] of a drawing whose layers, listed from back to front, each paint on the canvas given,
 * at `scale` pixels per unit: the picture of them all in one document, as `render` lays layers over their frame.
 */
export async function layeredDrawing(canvas, box, scale, layers) {
    const placed = await Promise.all(layers.map((markup) => layerOnItsPixels(canvas, box, scale, markup)));
    return { frames: [svgDocument(box, scale)], layers: placed.filter(Boolean) };
}
