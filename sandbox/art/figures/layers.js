import { PERSON_CANVAS } from './body/landmarks.js';
import { BODY_PARTS } from './body/skin.js';
import { findItem } from './catalogue/items.js';
import { paletteColor } from './drawing/palettes.js';
import { svgDocument } from './drawing/svg.js';
import { PET_CANVAS } from './pets/animals.js';

// The salon shows the head large, so what lies on it is served with more pixels than the rest.
const HEAD_SCALE = 2;
const BODY_SCALE = 1.25;

export const canvasOf = (figure) => (figure === 'pet' ? PET_CANVAS : PERSON_CANVAS);

/** The markup of an item's layer (from 0), for the values of its template's placeholders. */
export function drawLayer(item, layer, { color = item.colors[0], ...values }) {
    const paint = item.palette && paletteColor(item.palette, color);
    return item.layers[layer]({ tan: 1, eyes: 1, sizeEye: 1, sizeLips: 1, ...values, color: paint });
}

/** The numbers that a file name puts in its template's placeholders; undefined if it does not fit. */
function placeholderValues(template, path) {
    const pattern = template.replace('.png', '').replace(/\$([a-zA-Z]+)/g, '(?<$1>\\d+)');
    const groups = path.match(`^${pattern}$`)?.groups;
    return groups && Object.fromEntries(Object.entries(groups).map(([name, text]) => [name, Number(text)]));
}

export const hasColor = (item, color) =>
    !item.palette || color === undefined || Boolean(paletteColor(item.palette, color));

function canDraw(item, { color, layer = 1, tan = 1, eyes = 1, part = BODY_PARTS.head }) {
    const exists = (category, num) => item.figure === 'pet' || findItem(item.figure, category, num);
    return (
        hasColor(item, color) &&
        item.layers[layer - 1] &&
        exists('body', tan) &&
        exists('eyes', eyes) &&
        Object.values(BODY_PARTS).includes(part)
    );
}

function scaleOf(item, { part }) {
    const onHead =
        item.figure !== 'pet' &&
        item.kind === 'appearance' &&
        !item.focus &&
        (part ?? BODY_PARTS.head) === BODY_PARTS.head;
    return onHead ? HEAD_SCALE : BODY_SCALE;
}

/** The SVG of the layer at a path below "img/model/", without its extension; undefined if there is none. */
export function layerSvg(path) {
    const [figure, category] = path.split('/');
    const item = findItem(figure, category, Number(path.match(/-(\d+)/)?.[1]));
    const values = item && placeholderValues(item.template, path);
    if (!values || !canDraw(item, values)) return undefined;
    return svgDocument(canvasOf(figure), scaleOf(item, values), drawLayer(item, (values.layer ?? 1) - 1, values));
}
