import { paletteColor } from '../figures/drawing/palettes.js';
import { join, placed, svgDocument, transformed } from '../figures/drawing/svg.js';
import { ROOM } from './backgrounds.js';
import { furnitureNamed, TYPE } from './catalogue.js';

export { findFurniture, FURNITURE, furnitureNamed, TYPE } from './catalogue.js';
export { ROOM };

/** The room below a piece's origin, for its shadow. */
export const FOOT = 14;
const THUMBNAIL = 256;

/** Without a colour, the path holds "$color" for the client to fill in. */
export const furniturePath = (item, color = '$color') =>
    `img/apartment/items/${item.id}-c${color}.${item.isBackground ? 'jpg' : 'png'}`;

export const furnitureThumbPath = (item, color = item.colors[0]) => `img/thumbs/furniture/${item.id}-c${color}.png`;

/** The markup of an item from the top left corner of its picture, in room units. */
function drawItem(item, color) {
    const markup = join(item.draw(paletteColor('clothes', color)));
    const [width, height] = item.size;
    return item.isBackground
        ? markup
        : placed([width / 2, height - (item.type === TYPE.windows ? 0 : FOOT)], {}, markup);
}

export const furnitureSvg = (item, color) => svgDocument([0, 0, ...item.size], 1 / item.scale, drawItem(item, color));

export function furnitureThumbSvg(item, color) {
    const [width, height] = item.size;
    const side = item.isBackground ? Math.min(height, ROOM.floorTop) : Math.max(width, height);
    const corner = item.isBackground ? [800 - side / 2, 0] : [(width - side) / 2, (height - side) / 2];
    const glass = item.type === TYPE.windows && `<rect width="${width}" height="${height}" fill="#c9dcf2"/>`;
    return svgDocument([...corner, side, side], THUMBNAIL / side, glass, drawItem(item, color));
}

const plain = (name) => ({ item: furnitureNamed(name), color: furnitureNamed(name).colors[0] });

/** What a room has until its owner chooses otherwise: a panelled wall, so that an empty room is a room already. */
export const DEFAULTS = { floor: plain('Oak Boards'), wallpaper: plain('Gilded Panelling'), view: plain('City at Dusk') };

/** Turns and mirrors a picture about its middle, as the client does. */
function arranged({ x, y, scale, rotation = 0, flipped = 0 }, [width, height], markup) {
    return transformed(
        `translate(${x + (width * scale) / 2} ${y + (height * scale) / 2}) rotate(${rotation}) ` +
            `scale(${flipped ? -scale : scale} ${scale}) translate(${-width / 2} ${-height / 2})`,
        markup,
    );
}

/** A placement's size in room units, before it is turned. */
const sizeOf = ({ item, picture, scale }) =>
    (picture ? picture.size : item.size.map((side) => side / item.scale)).map((side) => side * scale);

function drawPlacement(placement, view) {
    const { item, color, picture } = placement;
    if (picture) return arranged(placement, picture.size, picture.markup);
    const size = item.size.map((side) => side / item.scale);
    const piece = arranged(placement, size, transformed(`scale(${1 / item.scale})`, drawItem(item, color)));
    if (item.type !== TYPE.windows) return piece;
    const [x, y, width, height] = [placement.x, placement.y, ...sizeOf(placement)];
    const box = `x="${x}" y="${y}" width="${width}" height="${height}" viewBox="${x} ${y} ${width} ${height}"`;
    return `<svg ${box}>${drawItem(view.item, view.color)}</svg>${piece}`;
}

/** What a piece may draw beyond its box, as a share of each side: a window's frame, a garland's cord. */
const OVERHANG = 0.1;

/** The whole pixels of the room that a placement may cover, turned as it is, and clipped to the room. */
function pixelBox(placement, pixelsPerUnit) {
    const [width, height] = sizeOf(placement);
    const [x, y] = [placement.x + width / 2, placement.y + height / 2];
    const angle = ((placement.rotation ?? 0) * Math.PI) / 180;
    const [cos, sin] = [Math.abs(Math.cos(angle)), Math.abs(Math.sin(angle))];
    const reach = [cos * width + sin * height, sin * width + cos * height].map((side) => (side * (1 + 2 * OVERHANG)) / 2);
    const [left, top] = [Math.max(0, x - reach[0]), Math.max(0, y - reach[1])].map((at) => Math.floor(at * pixelsPerUnit));
    const [right, bottom] = [Math.min(ROOM.width, x + reach[0]), Math.min(ROOM.height, y + reach[1])].map((at) =>
        Math.ceil(at * pixelsPerUnit),
    );
    return { left, top, width: right - left, height: bottom - top };
}

/** A placement on a canvas of its own, as big as the pixels that it covers, to be laid over the room there. */
function placementLayer(placement, view, pixelsPerUnit) {
    const { left, top, width, height } = pixelBox(placement, pixelsPerUnit);
    if (width <= 0 || height <= 0) return null;
    const box = [left, top, width, height].map((side) => side / pixelsPerUnit);
    return { left, top, svg: svgDocument(box, pixelsPerUnit, drawPlacement(placement, view)) };
}

/**
 * A furnished room. A placement is `{ item, color, x, y, scale, rotation, flipped }`, listed from back to front; a
 * person has `picture: { size, markup }` in place of an item. A room that is `outdoors` has its view for a wall.
 *
 * Each piece is a layer of its own: the renderer gives every group of a document a canvas of the document's size, so a
 * figure drawn into the whole room cost some seconds, and on a canvas of its own box a tenth of that.
 */
export function roomDrawing({ placements, view = DEFAULTS.view, outdoors = false }, pixelsPerUnit = 1.5) {
    const chosen = (type) => placements.find(({ item }) => item?.type === type);
    const back = outdoors ? view : (chosen(TYPE.wallpapers) ?? DEFAULTS.wallpaper);
    const floor = chosen(TYPE.floors) ?? DEFAULTS.floor;
    const floorBox = `y="${ROOM.floorTop}" width="${ROOM.width}" height="${ROOM.height - ROOM.floorTop}"`;
    const isWindow = ({ item }) => item?.type === TYPE.windows;
    const pieces = placements.filter(({ item }) => !item?.isBackground).sort((a, b) => isWindow(b) - isWindow(a));
    const walls = svgDocument(
        [0, 0, ROOM.width, ROOM.height],
        pixelsPerUnit,
        drawItem(back.item, back.color),
        `<svg ${floorBox}>${drawItem(floor.item, floor.color)}</svg>`,
    );
    const layers = pieces.map((placement) => placementLayer(placement, view, pixelsPerUnit)).filter(Boolean);
    return { frames: [walls], layers };
}
