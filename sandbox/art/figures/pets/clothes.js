import { darker, GOLD, IVORY } from '../drawing/color.js';
import { brush, curve, outline, points } from '../drawing/geometry.js';
import { placed, stroke } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';
import { cloth } from '../garments/cloth.js';
import { beads, bow, button, gem } from '../garments/ornaments.js';
import { drape } from '../garments/skirts.js';
import { onPet, onPetHead } from './animals.js';

const NECK = points('-54,297 -28,309 4,311 36,303 60,286');

/** Lends a pet one of the lady's pieces for the head, grown to `scale` and moved down by `drop`. */
export const borrowed = (piece, scale, drop) => (_, fabric) =>
    piece({ onHead: (...content) => onPetHead(placed([0, drop], { scale }, content)) }, fabric);

export const earBow = (_, { color }) => onPetHead(bow([50, -66], 2.5, color, { tails: false, angle: 24 }));

export const neckBow = (_, { color }) => onPet(bow([4, 316], 2.8, color, { tails: false, angle: -4 }));

export const collar = (_, { color }) =>
    onPet(
        stroke(curve(NECK), darker(color, 0.5), 14),
        stroke(curve(NECK), color, 11),
        stroke(curve(NECK), GOLD, 3.5, 1, '0.1 13'),
        button([4, 326], 10, GOLD),
    );

export const pearlCollar = (_, { color }) => onPet(beads(NECK, 6, IVORY), gem([4, 328], 13, color));

export function jumper(_, fabric) {
    const edge = outline(
        '-60,292! -28,307 4,309 36,301 62,284! 70,312 77,350 83,392! 56,406 0,414 -56,406 -83,392! -76,350 -68,314',
    );
    return onPet(
        cloth(edge, fabric, {
            shadows: [brush(NECK, 18)],
            lights: [brush(points('-40,320 -44,400'), 22)],
            details: [NECK, points('-83,392 -56,406 0,414 56,406 83,392')].map((line) =>
                stroke(curve(line), darker(fabric.color, 0.25), 17),
            ),
        }),
    );
}

export const tutu = (_, fabric) =>
    onPet(
        [
            [134, 446],
            [118, 424],
        ].map(([reach, y]) =>
            drape(
                new Tube(
                    ...[-1, 1].map((side) => [
                        [side * 78, 386],
                        [side * (reach - 18), (386 + y) / 2 - 6],
                        [side * reach, y - 12],
                    ]),
                ),
                fabric,
                { folds: 9, sag: 22, topSag: 14, ripple: 5 },
            ),
        ),
    );

export const bandana = (_, fabric) =>
    onPet(
        cloth(outline('-58,292! -28,305 4,307 36,299 62,283! 44,334 4,376! -38,338'), fabric, {
            creases: [points('-44,312 0,326 46,306')],
        }),
    );
