// Drawn in head units, roomy enough to sit on any hairstyle.

import { darker, GOLD, lighter, SILVER, WHITE } from '../drawing/color.js';
import { brush, curve, outline, points, shape, steps, symmetric } from '../drawing/geometry.js';
import { clipped, dot, fill, glow, linear, mirrored, placed, stroke } from '../drawing/svg.js';
import { cloth } from './cloth.js';
import { beads, blossom, bow, gem, leaf, pearl } from './ornaments.js';

/** Makes a piece from a drawing in head units. */
export const onHead = (draw) => (body, fabric) => body.onHead(draw(fabric));

const ribbonOf = (color) => ({ color: darker(color, 0.7), sheen: 0.8 });
const brimShadow = glow([0, -27], 42, 12, '#40182a', 0.3);

export const sunHat = onHead((fabric) => [
    brimShadow,
    placed(
        [0, -4],
        { angle: -7 },
        cloth(outline('0,-58 58,-52 100,-30 92,-14 52,-22 0,-29 -52,-21 -94,-10 -102,-28 -58,-52'), fabric, {
            creases: [points('-92,-22 -55,-32 0,-38 55,-33 90,-25')],
            lights: [brush(points('-95,-22 -60,-38 -30,-42'), 12)],
        }),
        cloth(outline('-49,-47! -44,-72 -24,-86 24,-86 44,-72 49,-47! 0,-41'), fabric, {
            lights: [brush(points('-30,-50 -28,-72 -8,-84'), 12)],
        }),
        cloth(outline('-48,-58! 0,-53 48,-58! 50,-46! 0,-40 -50,-46!'), ribbonOf(fabric.color)),
        [
            [34, -52, 1.3],
            [47, -47, 0.9],
            [22, -46, 0.8],
        ].map(([x, y, scale]) => placed([x, y], { scale }, blossom('#ffd3df'))),
    ),
]);

export const beret = onHead((fabric) =>
    placed(
        [0, -2],
        { angle: -10 },
        stroke('M2,-80l3,-8', darker(fabric.color, 0.3), 3.5),
        cloth(outline('-47,-36! -64,-48 -50,-71 0,-82 44,-72 58,-52 48,-36! 0,-45'), fabric, {
            lights: [brush(points('-50,-56 -25,-72 15,-74'), 12)],
            creases: [points('-56,-46 -30,-52 -8,-55'), points('20,-53 40,-50 52,-44')],
        }),
        cloth(outline('-48,-39! 0,-49 49,-39! 48,-32! 0,-42 -47,-32!'), ribbonOf(fabric.color)),
        pearl([32, -56], 3.2, GOLD),
    ),
);

export const fedora = onHead((fabric) => [
    brimShadow,
    placed(
        [0, -3],
        { angle: 5 },
        cloth(outline('0,-52 50,-50 74,-40 56,-28 0,-26 -54,-30 -74,-43 -50,-51'), fabric),
        cloth(outline('-47,-43! -42,-76 -24,-90 0,-85 24,-90 42,-76 47,-43! 0,-37'), fabric, {
            shadows: [-1, 1].map((side) =>
                brush(
                    [
                        [side * 22, -84],
                        [side * 24, -70],
                        [side * 18, -56],
                    ],
                    9,
                ),
            ),
            lights: [brush(points('-3,-84 -4,-50'), 14)],
        }),
        cloth(outline('-46,-55! 0,-49 46,-55! 48,-43! 0,-37 -48,-43!'), ribbonOf(fabric.color)),
    ),
]);

export const tiara = onHead(({ color }) => {
    const base = (x) => -53 + (x * x) / 130;
    const height = (x) => 24 - Math.abs(x) * 0.48;
    const arch = (x) =>
        `M${x - 7},${base(x - 7)}Q${x - 8},${base(x) - height(x) * 0.6} ${x * 1.1},${base(x) - height(x)}` +
        `Q${x + 8},${base(x) - height(x) * 0.6} ${x + 7},${base(x + 7)}`;
    return [
        steps(-30, 30, 6, (x) => [
            stroke(arch(x), darker(GOLD, 0.4), 2.2),
            stroke(arch(x), lighter(GOLD, 0.3), 1.3),
            pearl([x * 1.1, base(x) - height(x)], 1.9, WHITE),
        ]),
        [-20, 20, 0].map((x) => gem([x * 1.04, base(x) - height(x) * 0.42], x ? 3.6 : 6, color)),
        beads(
            steps(-38, 38, 6, (x) => [x, base(x)]),
            1.8,
            SILVER,
        ),
    ];
});

export const flowerCrown = onHead(({ color }) => {
    const spot = (turn) => [Math.sin(turn) * 49, -22 - Math.cos(turn) * 33];
    return [
        steps(-1.45, 1.45, 13, (turn, i) =>
            placed(spot(turn), { angle: turn * 57 + (i % 2 ? 50 : -110) }, leaf(i % 2 ? '#5f9a6c' : '#87b884')),
        ),
        steps(-1.35, 1.35, 8, (turn, i) =>
            placed(spot(turn), { scale: i % 2 ? 0.72 : 1.08, angle: i * 25 }, blossom(i % 2 ? '#fff4ea' : color)),
        ),
    ];
});

export const hairBow = onHead(({ color }) => bow([34, -54], 1.6, color, { tails: false, angle: 32 }));

const LENSES = {
    catEye: '5,-3 14,-8.5 28,-10 39,-11! 35,2 26,10 13,9',
    round: '5,0 10,-10 21,-13 33,-9 36,1 31,11 20,14 9,10',
    aviator: '5,-4 13,-8 28,-8 36,-3 34,8 25,14 13,9',
    square: '5,-5 10,-8 30,-8 35,-5 33,7 28,9 11,9 7,6',
};

export const glasses = (style, { rim = 2.4, tinted = true } = {}) =>
    onHead(({ color }) => {
        const lens = outline(LENSES[style]);
        return mirrored(
            tinted &&
                fill(
                    lens,
                    linear([
                        [0, '#1c0c24', 0.96],
                        [1, darker(color, 0.6), 0.7],
                    ]),
                ),
            clipped(lens, fill('M14,-14h7l-12,30h-7ZM24,-14h2.5l-12,30h-2.5Z', WHITE, 0.16)),
            stroke(`${lens}M0,-4Q3,-4 5.5,-2.5M35,-5L43,-4`, darker(color, 0.5), rim + 0.7),
            stroke(`${lens}M0,-4Q3,-4 5.5,-2.5`, color, rim),
        );
    });

/** Without a head between them, a pair hangs close together. */
const earrings =
    (draw) =>
    (body, { color }) =>
        body.onHead(mirrored(placed([body.absent ? 10 : 42, 19], {}, draw(color))));

export const hoops = earrings((color) => {
    const ring = shape(symmetric(points('0,0 5,4 6.4,11 4.6,18 0,21')));
    return [stroke(ring, darker(color, 0.45), 2.2), stroke(ring, lighter(color, 0.25), 1.3)];
});

export const pearlDrops = earrings((color) => [
    stroke('M0,0V9', GOLD, 0.8),
    dot([0, 0], 1.6, GOLD),
    pearl([0, 11], 3.6, color),
]);

export const chandeliers = earrings((color) => [
    stroke(curve(points('-4,17 0,2 4,17')), GOLD, 0.7),
    pearl([0, 0], 1.8, GOLD),
    gem([0, 9], 4.4, color),
    [
        [-4, 18],
        [0, 22],
        [4, 18],
    ].map((at) => gem(at, 2.6, color)),
]);
