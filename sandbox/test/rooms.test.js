import assert from 'node:assert/strict';
import { test } from 'node:test';
import sharp from 'sharp';
import { drawLook } from '#art/figures/index.js';
import { furnitureNamed, ROOM, roomDrawing } from '#art/furniture/index.js';
import { cast, lookOf } from '#features/town/cast.js';
import { render } from '../frame/pictures.js';

// As the party's rooms are served.
const PIXELS_PER_UNIT = 1.5;

const item = (name, where) => ({ item: furnitureNamed(name), color: furnitureNamed(name).colors[0], scale: 0.5, ...where });
const lady = (where) => ({ picture: { size: [512, 1024], markup: drawLook(lookOf(cast()[0])) }, scale: 0.5, ...where });

/** The room as one document, each layer's markup in room units as it stands, its ids kept apart from the others'. */
function asOneDocument({ frames: [walls], layers }) {
    const inside = (svg, prefix) =>
        svg.replace(/^<svg[^>]*>|<\/svg>$/g, '').replace(/(id="|url\(#|href="#)(d\d+)/g, (text, lead, id) => `${lead}${prefix}${id}`);
    return walls.replace(/<\/svg>$/, `${layers.map(({ svg }, index) => inside(svg, `l${index}`)).join('')}</svg>`);
}

const pixels = async (bytes) => sharp(bytes).removeAlpha().raw().toBuffer();

test('a room drawn a piece at a time is the room drawn whole, each piece on no more than its own pixels', async () => {
    const drawing = roomDrawing(
        {
            placements: [
                item('Picture Window', { x: 500, y: 40 }),
                item('Shell Sofa', { x: 900, y: 360, flipped: 1 }),
                item('Crystal Chandelier', { x: 1100, y: 60, rotation: 90 }),
                lady({ x: -60, y: 120 }),
                item('Balloon Bouquet', { x: 700, y: 260, rotation: 180 }),
            ],
        },
        PIXELS_PER_UNIT,
    );
    const room = ROOM.width * ROOM.height * PIXELS_PER_UNIT ** 2;
    for (const { left, top, svg } of drawing.layers) {
        const { width, height } = await sharp(Buffer.from(svg)).metadata();
        assert.ok(width * height < room / 4, `a piece on ${width} by ${height} pixels`);
        assert.ok(left >= 0 && top >= 0, 'a piece that reaches out of the room is cut at its walls');
    }

    const [layered, whole] = await Promise.all([
        render(drawing, 'png').then(pixels),
        render({ frames: [asOneDocument(drawing)] }, 'png').then(pixels),
    ]);
    assert.equal(layered.length, whole.length);
    const apart = layered.filter((value, index) => Math.abs(value - whole[index]) > 8).length;
    assert.ok(apart < layered.length / 1000, `${apart} of ${layered.length} values differ`);
});
