// A look is plain JSON: { figure: 'lady', pieces: [{ category: 'dress', num: 3, color: 20 }, …] }.
// A piece may also have `size` (eyes, lips) and `offset` (added to its front layer's z).

import { COVERS } from './catalogue/category.js';
import { findItem } from './catalogue/items.js';
import { layeredDrawing } from './drawing/layered.js';
import { join, svgDocument } from './drawing/svg.js';
import { UNDERWEAR } from './garments/underwear.js';
import { canvasOf, drawLayer, hasColor } from './layers.js';

const UNDERWEAR_INDEX = 250;

/** The box of a person's canvas that each view shows, and its pixels per unit. A pet is always shown whole. */
const VIEWS = {
    full: { box: [0, 0, 512, 1024], scale: 1.25 },
    half: { box: [96, 10, 320, 480], scale: 1.6 },
    head: { box: [151, 26, 210, 210], scale: 1.5 },
};

function underwearOf(figure, covered) {
    const lacks = (part) => !(covered & part);
    if (figure === 'lady')
        return [lacks(COVERS.top) && UNDERWEAR.Bra2(), lacks(COVERS.bottom) && UNDERWEAR.Lingerie1()];
    return figure === 'boy' && lacks(COVERS.bottom) && UNDERWEAR.BoyWear();
}

// Drawing a figure is most of what a picture of a person costs, and a player's photos and rooms show the same few
// looks again and again. The markup depends on the look alone.
const drawnLooks = new Map();
const MOST_LOOKS_KEPT = 256;

/** The look's layers as markup, from back to front, with the whole figure's markup once it is asked for. */
function drawn(look) {
    const key = JSON.stringify([look.figure, look.pieces]);
    const known = drawnLooks.get(key) ?? { layers: drawLayers(look) };
    drawnLooks.delete(key);
    if (drawnLooks.size >= MOST_LOOKS_KEPT) drawnLooks.delete(drawnLooks.keys().next().value);
    drawnLooks.set(key, known);
    return known;
}

/** The markup of a whole figure on its canvas, stacked as the client stacks it, to place in any picture. */
export function drawLook(look) {
    const known = drawn(look);
    return (known.markup ??= join(known.layers));
}

function drawLayers({ figure, pieces }) {
    const pieceOf = (category) => pieces.find((piece) => piece.category === category);
    const person = {
        tan: pieceOf('body')?.num ?? 1,
        eyes: pieceOf('eyes')?.num ?? 1,
        sizeEye: pieceOf('eyes')?.size ?? 1,
        sizeLips: pieceOf('lips')?.size ?? 1,
    };
    const worn = pieces.map((piece) => ({ ...piece, item: findItem(figure, piece.category, piece.num) }));
    const layers = worn.flatMap(({ item, color, offset = 0 }) =>
        item.indexes.map((z, layer) => ({
            z: layer ? z : z + offset,
            markup: drawLayer(item, layer, { ...person, color }),
        })),
    );
    layers.push({
        z: UNDERWEAR_INDEX,
        markup: underwearOf(
            figure,
            worn.reduce((bits, { item }) => bits | item.covers, 0),
        ),
    });
    return layers.sort((a, b) => a.z - b.z).map(({ markup }) => join(markup)).filter(Boolean);
}

const viewOf = (look, view) => (look.figure === 'pet' ? { box: canvasOf('pet'), scale: 1 } : VIEWS[view]);

/** The SVG of a look in the view "full", "half" or "head". */
export function lookSvg(look, view = 'full') {
    const { box, scale } = viewOf(look, view);
    return svgDocument(box, scale, drawLook(look));
}

/** The picture of `lookSvg`, drawn a layer at a time on the pixels that each covers (`layeredDrawing`). */
export function lookDrawing(look, view = 'full') {
    const { box, scale } = viewOf(look, view);
    return layeredDrawing(canvasOf(look.figure), box, scale, drawn(look).layers);
}

/** The path of a look's flat picture. It spells out the look, so it changes whenever the look does. */
export function flatPath({ figure, pieces }, view = 'full') {
    const spell = ({ category, num, color, size, offset }) =>
        `${category}${num}${color ? `c${color}` : ''}${size > 1 ? `s${size}` : ''}${offset ? `o${offset}` : ''}`;
    return `img/flat/${figure}/${view}/${pieces.map(spell).join('_')}.png`;
}

function readPiece(figure, word) {
    const [, category, ...numbers] = word.match(/^([a-z]+)(\d+)(?:c(\d+))?(?:s(\d))?(?:o(-?\d+))?$/) ?? [];
    const [num, color, size, offset] = numbers.map((text) => text && Number(text));
    const item = findItem(figure, category, num);
    return item && hasColor(item, color) ? { category, num, color, size, offset } : undefined;
}

/** The look that the parts of a `flatPath` spell; undefined if they name anything unknown. */
function spelledLook(figure, view, spelling) {
    const pieces = spelling.split('_').map((word) => readPiece(figure, word));
    return Object.hasOwn(VIEWS, view) && pieces.every(Boolean) ? { figure, pieces } : undefined;
}

/** The SVG behind the parts of a `flatPath`; undefined if they name anything unknown. */
export function flatSvg(figure, view, spelling) {
    const look = spelledLook(figure, view, spelling);
    return look && lookSvg(look, view);
}

/** The picture behind the parts of a `flatPath`, as `lookDrawing` draws it; undefined if they name anything unknown. */
export function flatDrawing(figure, view, spelling) {
    const look = spelledLook(figure, view, spelling);
    return look && lookDrawing(look, view);
}
