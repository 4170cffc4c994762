import { darker, GOLD, lighter, mix, WHITE } from '../figures/drawing/color.js';
import { along, curve, seeded, steps, times } from '../figures/drawing/geometry.js';
import { clipped, dot, fill, glow, mirrored, placed, stroke } from '../figures/drawing/svg.js';
import { arch, at, bead, blend, BLUSH, books, bouquet, candle, castShadow, CREAM, drum, gilt } from './materials.js';
import { lacquer, lampShade, LEAF, leaf, mirrorGlass, oval, pair, plush, profile, rod, rose } from './materials.js';
import { shadowOf, slab, surface, turned } from './materials.js';

export const floorLamp = (color) => [
    castShadow(70, -5),
    turned(profile('0,-22! 4,-22! 10,-12 27,-6! 16,-1 0,0'), GOLD),
    rod('M0,-20V-236', 4),
    [-70, -150, -216].map((y) => bead(0, y, 5.5)),
    at(0, -232, lampShade(46, 60, color)),
];

export const tableLamp = (color) => [
    castShadow(40, -3),
    rod('M0,-50V-70', 3),
    turned(profile('0,-58! 5,-58! 8,-48 19,-32 16,-14 9,-5! 0,-5!'), color),
    gilt(slab(0, -6, 24, 5, 2)),
    at(0, -68, lampShade(32, 40, CREAM)),
];

const crystal = (x, y, color) =>
    fill(`M${x},${y}l3.6,9-3.6,6-3.6,-6Z`, blend([WHITE, color, darker(color, 0.25)], [0, 0, 1, 1]));

export const chandelier = (color) => [
    glow([0, -66], 108, 62, '#ffeec4', 0.55),
    rod('M0,-150V-30', 2.4),
    gilt('M-16,-152h32q-2,11-16,11t-16,-11Z'),
    [80, 54, 24].map((reach, i) => {
        const y = -66 + i * 5;
        return mirrored(
            stroke(`M3,-122Q${reach * 0.3},${y + 4} ${reach},${y}`, lighter(color, 0.5), 2.6, 1, '0.1 4'),
            rod(`M0,-52C${reach * 0.4},-20 ${reach},-24 ${reach},${y}`, 2.6),
            candle(reach, y, 16),
            gilt(`M${reach - 8},${y}h16q-8,9-16,0Z`),
            crystal(reach + 5, y + 5, color),
            crystal(reach * 0.66, -31, color),
        );
    }),
    turned(profile('0,-126! 8,-122 3,-108 4,-84 11,-60 4,-44 8,-34 0,-22!'), GOLD),
    crystal(0, -21, color),
];

export const sconce = (color) => [
    shadowOf(oval(0, -30, 8, 24)),
    gilt(oval(0, -30, 8, 24)),
    mirrored(rod('M0,-30C10,-8 26,-16 26,-46', 2.6)),
    pair(26, () => at(0, -46, lampShade(16, 24, color))),
    bead(0, -30, 4),
];

export const sunburstMirror = (color) =>
    at(
        0,
        -68,
        times(36, (i) =>
            placed(
                [0, 0],
                { angle: i * 10 },
                i % 2 ? [rod('M0,-36V-52', 1.4), bead(0, -54, 2.6, color)] : gilt('M0,-34l3.4,-14L0,-66l-3.4,18Z'),
            ),
        ),
        gilt(oval(0, 0, 38, 38)),
        mirrorGlass(oval(0, 0, 33, 33), [0, 0], 60),
    );

export const standingMirror = (color) => [
    castShadow(130, -5),
    lacquer(arch(0, -300, 116, 296), color),
    rod(arch(0, -300, 116, 296), 3),
    mirrorGlass(arch(0, -290, 96, 276), [0, -190], 150),
    rod(arch(0, -290, 96, 276), 2.4),
    mirrored([20, 48, 76].map((angle) => leaf(0, -299, 24, angle, GOLD))),
    leaf(0, -299, 26, 0, GOLD),
    bead(0, -299, 5),
];

const framed = (width, height, ...picture) => [
    shadowOf(slab(0, -height, width, height)),
    gilt(slab(0, -height, width, height, 1.5)),
    lacquer(slab(0, 4 - height, width - 8, height - 8), '#fffaf4'),
    clipped(slab(0, 12 - height, width - 24, height - 24), picture),
];

export const sunsetPainting = (color) =>
    framed(
        170,
        112,
        fill(slab(0, -112, 170, 112), blend([lighter(color, 0.5), '#fdeedd', '#fbd9c0'])),
        bead(24, -64, 17, '#f2c879'),
        [0, 1, 2].map((i) => {
            const ridge = `M-85,${-62 + i * 16}C-50,${-84 + i * 30}-20,${-40 + i * 2} 20,${-46 + i * 9}S60,${-66 + i * 20} 85,${-52 + i * 13}`;
            return [
                fill(`${ridge}V0H-85Z`, mix(lighter(color, 0.45), darker(color, 0.35), i / 2)),
                stroke(ridge, GOLD, 0.9),
            ];
        }),
    );

export const gownSketch = (color) =>
    framed(
        84,
        116,
        fill(slab(0, -116, 84, 116), '#f9ece4'),
        glow([0, -58], 34, 44, color, 0.3),
        stroke('M0,-92v9M-6,-81l-10,11 11,4M6,-81l9,13 3,12', '#b98a78', 1.6),
        dot([0, -91], 4, '#dcae98'),
        fill(oval(0, -94.5, 13, 2.6), '#33202f'),
        plush(profile('0,-78! 6,-82! 4,-67! 15,-48 26,-21! 10,-19 0,-17'), color, 2),
        stroke('M-2,-65q-9,20-12,44M2,-65q6,22 8,44', lighter(color, 0.55), 0.8),
    );

export const botanicalPrint = (color) =>
    framed(
        84,
        116,
        fill(slab(0, -116, 84, 116), '#f4efe2'),
        stroke('M2,-16Q-6,-46 0,-76M-1,-36Q8,-44 14,-52', darker(LEAF, 0.2), 1.2),
        [-26, -40, -54].map((y, i) => leaf(-1, y, 22, i % 2 ? 40 : -55)),
        rose(-1, -78, 15, color),
        rose(15, -54, 8, lighter(color, 0.3)),
    );

const planter = (color, radius, height) => [
    castShadow(radius * 2.4, -6),
    turned(`M${-radius},${-height}h${radius * 2}l-6,${height - 8}q${6 - radius},12 ${12 - 2 * radius},0Z`, color),
    fill(oval(0, -height, radius, radius / 5), '#4a3029'),
    rod(oval(0, -height, radius, radius / 5), 2.6),
];

function frond([x, y], tone) {
    const spine = [
        [0, -62],
        [x * 0.22, y * 0.72],
        [x * 0.6, y],
        [x, y + Math.abs(x) * 0.22 - 22],
    ];
    const blades = steps(0.8, 2.95, 15, (t) => {
        const [[px, py], [qx, qy]] = [along(spine, t), along(spine, t + 0.05)];
        const heading = (Math.atan2(qx - px, py - qy) * 180) / Math.PI;
        return [-1, 1].map((side) => leaf(px, py, 50 - t * 9, heading + side * (62 - t * 12), tone, 0.085));
    });
    return [stroke(curve(spine), darker(tone, 0.2), 1.8), blades];
}

export const palm = (color) => [
    planter(color, 31, 62),
    [
        [-46, -236],
        [50, -222],
        [-80, -178],
        [82, -164],
        [6, -262],
        [-62, -122],
        [58, -112],
    ].map((tip, i) => frond(tip, mix('#2c6247', '#6aa86c', i / 6))),
];

function foliage(y, radius, blossom) {
    const random = seeded(radius);
    const spot = (reach) => {
        const [r, angle] = [reach * Math.sqrt(random()), random() * 6.283];
        return [r * Math.cos(angle), r * Math.sin(angle)];
    };
    return at(
        0,
        y,
        dot([0, 0], radius - 3, '#28553d'),
        times(radius * 5, () => {
            const [dx, dy] = spot(radius - 4);
            return leaf(dx, dy, 11, random() * 360, mix('#86b972', '#27573f', 0.5 + (dx + dy) / (radius * 3)));
        }),
        times(Math.round(radius / 4), () => rose(...spot(radius - 5), 6.5, blossom)),
    );
}

export const roseTree = (color) => [
    planter(CREAM, 29, 56),
    rod('M0,-56C4,-90-4,-130 0,-190', 5, '#7a5440'),
    foliage(-122, 32, color),
    foliage(-200, 46, color),
];

export const roses = (color) => [
    castShadow(36, -3),
    turned(profile('0,-44! 12,-44! 8,-36 16,-20 10,-5 11,-1! 0,0'), '#f7f1f3'),
    stroke('M-15,-21q15,5 30,0', GOLD, 1.6),
    at(0, -62, bouquet(34, color, 15)),
];

export const teaSet = (color) => [
    gilt(oval(0, -7, 50, 7)),
    at(
        -14,
        -8,
        rod('M13,-24c16,-6 14,16 0,16', 2),
        turned('M-12,-8q-12,-4-15,-20l4,1q3,9 11,9Z', color),
        turned(profile('0,-32 9,-28 16,-16 10,0! 0,1'), color),
        stroke('M-11,-26q11,4 22,0', GOLD, 1.4),
        bead(0, -34, 2.6),
        rose(0, -14, 5, CREAM),
    ),
    at(28, -7, rod('M7,-11c8,-1 6,8-1,8', 1.3), turned('M-9,-13H9Q9,0 0,0T-9,-13Z', color), gilt(oval(0, -13, 9, 1.8))),
];

export const hatBoxes = (color) => [
    castShadow(96),
    [
        [-46, 42, color],
        [-80, 34, CREAM],
        [-108, 25, color],
    ].map(([top, radius, tone]) => {
        const side = drum(top, radius, radius * 0.86);
        const stripe = (t) =>
            stroke(`M${Math.sin(t) * radius},${top}v50`, tone === CREAM ? color : CREAM, 4 * Math.cos(t), 0.6);
        return [
            turned(side, tone),
            clipped(side, steps(-1.3, 1.3, 8, stripe)),
            turned(drum(top, radius + 1.5, 8), tone),
            lacquer(oval(0, top, radius + 1.5, radius / 5), lighter(tone, 0.25)),
        ];
    }),
    mirrored(gilt('M0,-109c8,-18 24,-10 16,-2Z')),
    bead(0, -110, 3),
];

export function dressForm(color) {
    const skirt = profile('0,-190! 17,-190! 42,-146 68,-56! 46,-50 24,-46 0,-45');
    return [
        castShadow(110),
        mirrored(rod('M0,-50V-26Q20,-24 30,-4', 4)),
        rod('M0,-270v-14', 3),
        bead(0, -286, 5),
        plush(profile('0,-276! 7,-276! 9,-262 30,-252! 26,-226 17,-190! 0,-190!'), '#f0dfcf', 3),
        plush(skirt, color, 6),
        clipped(
            skirt,
            steps(-1, 1, 7, (t) => [
                fill(
                    `M${t * 14},-190Q${t * 40},-140 ${t * 58 - 5},-40h9Q${t * 42},-140 ${t * 14},-190Z`,
                    darker(color, 0.35),
                    0.35,
                ),
                stroke(`M${t * 14 + 3},-176Q${t * 40 + 5},-140 ${t * 58 + 8},-40`, lighter(color, 0.5), 1.6, 0.4),
            ]),
        ),
        plush(profile('0,-230! 13,-240 27,-234! 23,-212 17,-188! 0,-187'), color, 3),
        gilt(slab(0, -193, 37, 6, 2)),
        stroke('M-9,-263q9,26 18,0', WHITE, 3, 1, '0.1 3.4'),
    ];
}

export const gramophone = (color) => [
    castShadow(70, -4),
    lacquer(surface(-22, 62, 10), '#8a5a3e'),
    lacquer(slab(0, -22, 62, 21, 2), '#6b4030'),
    rod(slab(0, -18, 52, 13, 1), 1),
    fill(oval(-3, -28, 21, 3.6), '#231f29'),
    gilt('M22,-28C34,-44 24,-66 2,-100L-24,-56C6,-58 26,-50 18,-28Z'),
    placed(
        [-12, -78],
        { angle: 30 },
        times(10, (i) => placed([0, 0], { angle: i * 36 }, plush('M0,0L-9,-24q9,-10 18,0Z', color, 1.5))),
        glow([2, 0], 15, 15, darker(color, 0.7), 0.9),
    ),
];

export const balloons = (color) => [
    [
        [-30, -236, CREAM],
        [28, -244, color],
        [-2, -268, GOLD],
        [-36, -192, color],
        [34, -196, GOLD],
        [0, -212, color],
    ].map(([x, y, tone]) => [
        stroke(`M${x},${y + 26}Q${x * 0.2},-110 0,-14`, GOLD, 0.7),
        at(x, y, plush(profile('0,-29 23,-12 17,16 0,29!'), tone, 5), glow([-9, -14], 6, 9, WHITE, 0.8)),
    ]),
    lacquer(slab(0, -18, 22, 17, 2), color),
    gilt(slab(0, -18, 4, 17)),
];

export const fountain = (color) => [
    castShadow(240),
    turned(drum(-48, 108, 24), color),
    lacquer(oval(0, -48, 110, 22), color),
    fill(oval(0, -47, 98, 17), blend(['#6fb4cf', '#c5ecf2'])),
    turned(profile('0,-196! 6,-188 4,-176 9,-150 7,-112 15,-84 9,-60 20,-48! 0,-44'), color),
    [
        [-122, 58],
        [-168, 32],
    ].map(([y, radius]) => [
        turned(`M${-radius},${y}H${radius}q-8,${radius * 0.42} ${-radius},${radius * 0.42}T${-radius},${y}Z`, color),
        fill(oval(0, y, radius, radius / 7), '#bfe6f0'),
        rod(oval(0, y, radius, radius / 7), 3, color),
        mirrored(
            [1, 0.6].map((t) =>
                stroke(`M${radius * t},${y + 3}q${16 * t},4 ${20 * t},${radius * 1.25}`, '#e6f8ff', 2, 0.8, '14 3 3 3'),
            ),
        ),
    ]),
    mirrored(stroke('M0,-196c4,-26 22,-14 24,26', '#e6f8ff', 2, 0.85, '12 3')),
];

export const nightstand = (color) => [
    castShadow(84),
    pair(28, (side) => rod(`M0,-34l${side * 4},32`, 4)),
    lacquer(slab(0, -92, 76, 62, 6), color),
    [-86, -59].map((top) => [rod(slab(0, top, 62, 22, 3), 1.3), bead(0, top + 11, 3)]),
    lacquer(surface(-92, 78, 11), lighter(color, 0.25)),
];

export const bookStack = (color) => [castShadow(44, -2), books(0, 0, [color, CREAM, BLUSH]), candle(0, -21, 12)];
