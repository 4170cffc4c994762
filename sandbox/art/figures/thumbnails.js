import sharp from 'sharp';
import { BOY, LADY } from './body/landmarks.js';
import { drawBody } from './body/skin.js';
import { findItem } from './catalogue/items.js';
import { fadingOut, svgDocument } from './drawing/svg.js';
import { drawLook } from './flats.js';
import { canvasOf, drawLayer, hasColor } from './layers.js';
import { plainLook, wearing } from './looks.js';

const PIXELS = 256;
const DUMMY = { base: '#ecd9d6', shade: '#c4a2a8', light: '#fbf2f0', line: '#ab8a94', blush: '#ecd9d6' };

// The squares [middle x, middle y, side] that close-ups show, by an item's `focus` or else its category.
const CLOSE_UPS = {
    face: [256, 134, 140],
    hair: [256, 138, 230],
    body: [256, 150, 210],
    eyes: [256, 124, 88],
    eyelashes: [256, 124, 88],
    eyeshadow: [256, 124, 88],
    eyebrows: [256, 120, 92],
    nose: [257, 146, 44],
    nosepiercing: [257, 146, 44],
    lips: [258, 162, 56],
    torso: [256, 230, 400],
    waist: [260, 400, 110],
    arm: [182, 312, 150],
    wrist: [164, 470, 110],
    hand: [142, 505, 140],
    calf: [278, 850, 160],
    feet: [240, 948, 160],
    shins: [245, 870, 310],
    legs: [255, 765, 520],
    boyFeet: [273, 955, 205],
};

const square = ([x, y, side]) => [x - side / 2, y - side / 2, side, side];
const framed = (box, ...content) => svgDocument(box, PIXELS / box[2], content);

/** The square around what a drawing paints, found by rendering it small. */
async function squareAround(canvas, drawing) {
    const scale = 0.5;
    const { info } = await sharp(Buffer.from(svgDocument(canvas, scale, drawing)))
        .trim({ background: '#00000000', threshold: 1 })
        .raw()
        .toBuffer({ resolveWithObject: true });
    const middle = [info.width / 2 - info.trimOffsetLeft, info.height / 2 - info.trimOffsetTop];
    return square([...middle, Math.max(info.width, info.height) * 1.1 + 2].map((value) => value / scale));
}

/** A feature is shown on a plain face, with the hair out of the way. */
function featureCloseUp(item, color) {
    const box = square(CLOSE_UPS[item.focus ?? item.category] ?? CLOSE_UPS.face);
    const look = wearing(plainLook(item.figure), { category: item.category, num: item.num, color });
    return framed(box, fadingOut(box, drawLook(look)));
}

function onAPet({ category, num }, color) {
    const look = wearing(plainLook('pet'), { category: 'body', num: 1, color: 1 }, { category, num, color });
    return framed(square([262, 280, 440]), drawLook(look));
}

export const thumbnailPath = (item, color = item.colors[0] ?? 1) =>
    `img/thumbs/${item.figure}/${item.category}-${item.num}-c${color}.png`;

/** The SVG behind the parts of a `thumbnailPath`; undefined if they name anything unknown. */
export async function thumbnailSvg(figure, category, num, color) {
    const item = findItem(figure, category, num);
    if (!item || !hasColor(item, color)) return undefined;
    if (item.kind === 'appearance' && figure !== 'pet') return featureCloseUp(item, color);

    if (item.kind === 'wear' && figure === 'pet') return onAPet(item, color);

    const drawing = item.layers.map((_, layer) => drawLayer(item, layer, { color, absent: true })).reverse();
    if (!item.focus) return framed(await squareAround(canvasOf(figure), drawing), drawing);

    // Shoes, stockings and gloves have no shape without a limb in them.
    const box = square(CLOSE_UPS[item.focus]);
    return framed(box, fadingOut(box, drawBody(figure === 'boy' ? BOY : LADY, DUMMY), drawing));
}
