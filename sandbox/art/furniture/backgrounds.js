// Floors, wallpapers and views, each drawn from its top left corner at one pixel to the room unit.

import { darker, GOLD, lighter, lightness, mix, WHITE } from '../figures/drawing/color.js';
import { curve, rounded, seeded, steps, times } from '../figures/drawing/geometry.js';
import { dot, ellipse, fill, glow, linear, placed, stroke, tiled } from '../figures/drawing/svg.js';
import { at, blend, CREAM, lacquer, leaf, rod, rose, SHADE, slab, veins } from './materials.js';

export const ROOM = { width: 1340, height: 630, floorTop: 420 };
const MIDDLE = ROOM.width / 2;
const FLOOR_DEPTH = ROOM.height - ROOM.floorTop;

const band = (top, height) => slab(MIDDLE, top, ROOM.width, height);
const fade = (color, from, to, direction) =>
    linear(
        [
            [0, color, from],
            [1, color, to],
        ],
        direction,
    );

/** A tile from its corners on the ground: x across from the middle, and z from the wall (0) to the front (600). */
function tile(corners) {
    const project = ([x, z]) => {
        const nearness = 1 / (1 - Math.min(z, 900) / 1500);
        return `${rounded(MIDDLE + x * nearness)},${rounded((nearness - 1) * FLOOR_DEPTH * 1.5)}`;
    };
    return `M${corners.map(project).join('L')}Z`;
}

const floorLight = (shine) => [
    [250, 670, 1090].map((x) => glow([x, 80], 250, 80, '#fff6e6', shine)),
    fill(band(0, 46), fade(SHADE, 0.36, 0)),
    fill(band(130, 80), fade(SHADE, 0, 0.14)),
];

function boards(color, columns, rows, cornersOf) {
    const random = seeded(columns);
    const wood = mix(color, '#d99a55', 0.2);
    const board = (i, j) => {
        const d = tile(cornersOf(i - columns / 2, j));
        const tone = mix(lighter(wood, 0.22), darker(wood, 0.07), random());
        return fill(d, tone) + stroke(d, darker(color, 0.4), 0.7, 0.4);
    };
    return [times(columns, (i) => times(rows, (j) => board(i, j))), floorLight(0.24)];
}

export const planks = (color) =>
    boards(color, 36, 4, (i, j) => {
        const [x, z] = [i * 38, j * 260 - (((i + 18) * 97) % 260)];
        return [
            [x, z],
            [x + 38, z],
            [x + 38, z + 260],
            [x, z + 260],
        ];
    });

export const chevron = (color) =>
    boards(color, 20, 20, (i, j) => {
        const [x, z, rise] = [i * 70, j * 36 - 80, i % 2 ? 76 : 0];
        return [
            [x, z + rise],
            [x + 70, z + 76 - rise],
            [x + 70, z + 112 - rise],
            [x, z + 36 + rise],
        ];
    });

export function marbleTiles(color) {
    const diamond = (x, z) =>
        tile([
            [x, z - 75],
            [x + 60, z],
            [x, z + 75],
            [x - 60, z],
        ]);
    const tiles = times(13, (i) => times(5, (j) => diamond((i - 6) * 120, j * 150)).join('')).join('');
    return [
        fill(band(0, FLOOR_DEPTH), '#f7f1ee'),
        fill(tiles, color),
        at(MIDDLE, 120, veins(1500, 260, '#b5a5ae', 3, 14), veins(1500, 300, WHITE, 5, 14)),
        stroke(tiles, GOLD, 1, 0.8),
        floorLight(0.34),
    ];
}

export function lawn(color) {
    const random = seeded(4);
    const grass = mix(color, '#8cc468', 0.55);
    const stripe = (i) =>
        tile([
            [i * 180, 0],
            [i * 180 + 90, 0],
            [i * 180 + 90, 600],
            [i * 180, 600],
        ]);
    const tuft = () => `M${rounded(random() * ROOM.width)},${rounded(random() * FLOOR_DEPTH)}l-2,-5m2,5l2,-6`;
    return [
        fill(band(0, FLOOR_DEPTH), blend([lighter(grass, 0.28), grass])),
        fill(steps(-4, 4, 8, stripe).join(''), lighter(color, 0.5), 0.16),
        stroke(times(700, tuft).join(''), darker(grass, 0.25), 0.9, 0.45),
        times(60, () => dot([random() * ROOM.width, random() * FLOOR_DEPTH], 1.8, CREAM)),
        floorLight(0.16),
    ];
}

/** A wall between its cornice and its skirting. */
function wall(color, ...covering) {
    const moulding = (top, height) => lacquer(slab(MIDDLE, top, ROOM.width + 4, height), CREAM);
    return [
        fill(band(0, ROOM.floorTop), color),
        covering,
        glow([480, 170], 720, 300, '#fff6e6', lightness(color) > 0.5 ? 0.3 : 0.14),
        fill(band(24, 54), fade(SHADE, 0.2, 0)),
        [
            [-1, 13],
            [12, 10],
            [22, 5],
            [392, 6],
            [398, 23],
        ].map(([top, height]) => moulding(top, height)),
        stroke('M0,17H1340', GOLD, 4, 1, '0.1 8'),
        fill(slab(70, 0, 140, 420), fade(SHADE, 0.18, 0, [0, 0, 1, 0])),
        fill(slab(1240, 0, 200, 420), fade(SHADE, 0, 0.22, [0, 0, 1, 0])),
    ];
}

const wallPanel = (d, color) => [
    at(1.5, 2, stroke(d, darker(color, 0.3), 5, 0.6)),
    stroke(d, lighter(color, 0.28), 4),
    fill(d, lighter(color, 0.07)),
];

const wainscot = (color) => [
    fill(band(300, 100), color),
    times(10, (i) => wallPanel(slab(67 + i * 134, 322, 108, 54), color)),
    lacquer(slab(MIDDLE, 296, ROOM.width + 4, 10), lighter(color, 0.2)),
];

const papered = (color, size, ...motif) => wall(color, fill(band(0, 300), tiled(size, 0, motif)), wainscot(CREAM));

export const plaster = (color) => wall(color);

export const boiserie = (color) =>
    wall(
        color,
        times(5, (i) => {
            const x = 134 + i * 268;
            const inlay = `M${x - 86},62h172a14,14 0 0 0 14,14V252a14,14 0 0 0-14,14h-172a14,14 0 0 0-14,-14V76a14,14 0 0 0 14,-14Z`;
            return [wallPanel(slab(x, 50, 226, 228), color), rod(inlay, 1.5)];
        }),
        wainscot(color),
    );

export const stripes = (color) =>
    papered(color, 56, fill(slab(14, 0, 28, 56), lighter(color, 0.55)), stroke('M0.5,0v56M28,0v56', GOLD, 0.8, 0.8));

export function fans(color) {
    const ribs = steps(-60, 60, 4, (angle) =>
        placed([0, 32], { angle: angle * 0.6 }, stroke('M0,-14V-54', GOLD, 0.6, 0.6)),
    );
    const fan = ([x, y]) => at(x, y, dot([0, 0], 32, color), stroke('M-32,0a32,32 0 0 1 64,0', GOLD, 1.1, 0.85), ribs);
    return papered(
        color,
        64,
        [
            [32, 0],
            [0, 32],
            [64, 32],
            [32, 64],
            [0, 96],
            [64, 96],
        ].map(fan),
    );
}

export function roseTrellis(color) {
    const sprig = [[50, 170, 215].map((angle) => leaf(0, 0, 21, angle, '#a9c4a4')), rose(0, 0, 12, '#ee9db0')];
    const spots = [
        [42, 42],
        [0, 0],
        [84, 0],
        [0, 84],
        [84, 84],
    ];
    return papered(
        color,
        84,
        stroke('M42,0L84,42 42,84 0,42Z', GOLD, 0.8, 0.6),
        spots.map(([x, y]) => at(x, y, sprig)),
    );
}

/** The colour of a view is that of its sky. */
function sky(color) {
    const cloud = ([x, y, size]) => [
        glow([x, y], size, size * 0.13, WHITE, 0.6),
        glow([x + 30, y - 12], size / 2, size * 0.12, WHITE, 0.6),
    ];
    return [
        fill(band(0, 340), blend([darker(color, 0.12), lighter(color, 0.3), '#fbd9d2', '#ffe9c4'])),
        glow([880, 270], 380, 190, '#fff3cf', 0.85),
        dot([880, 256], 26, '#fffbea'),
        [
            [170, 110, 170],
            [520, 160, 140],
            [800, 84, 180],
            [1170, 150, 190],
        ].map(cloud),
    ];
}

function rooftops(base, height, color, seed) {
    const random = seeded(seed);
    return times(30, (i) => {
        const [x, width, top] = [i * 46 + random() * 14, 34 + random() * 20, base - height * (0.3 + random() ** 2)];
        const lamp = (row, column) =>
            random() < 0.4 && fill(slab(x - 10 + column * 10, top + 9 + row * 13, 4, 6), '#ffe7ab', 0.85);
        return [
            fill(slab(x, top, width, ROOM.height - top), color),
            fill(`M${x - width / 2},${top + 1}l7,-12h${width - 14}l7,12Z`, darker(color, 0.1)),
            i % 5 === 2 && fill(`M${x - 13},${top - 10}q0,-18 11,-22l2,-22 2,22q11,4 11,22Z`, darker(color, 0.1)),
            times(8, (row) => times(3, (column) => lamp(row, column))),
        ];
    });
}

function hills(base, height, color, seed) {
    const random = seeded(seed);
    const ridge = curve(steps(0, ROOM.width, 7, (x) => [x, base - random() * height]));
    return fill(`${ridge}V${ROOM.height}H0Z`, color);
}

const balustrade = () => [
    steps(10, 1330, 55, (x) => lacquer(`M${x - 4},366h8c-4,12 10,26 0,40l2,8h-12l2,-8c-10,-14 4,-28 0,-40Z`, CREAM)),
    lacquer(band(356, 11), CREAM),
    lacquer(band(412, 10), CREAM),
    steps(0, 1340, 5, (x) => [lacquer(slab(x, 350, 30, 72), CREAM), lacquer(slab(x, 344, 38, 8, 2), CREAM)]),
];

export const skyline = (color) => [
    sky(color),
    [
        [300, 90, '#e6bccb'],
        [350, 100, '#b58cb4'],
        [410, 90, '#7a5590'],
    ].map(([base, height, tone], i) => rooftops(base, height, mix(tone, color, 0.2), i)),
    balustrade(),
];

export function seaside(color) {
    const random = seeded(8);
    const sail = ([x, y, scale]) =>
        placed([x, y], { scale }, fill('M0,-4V-44L22,-4ZM-3,-4V-34L-17,-4ZM-18,-1h42l-7,6h-29Z', WHITE));
    return [
        sky(color),
        fill(
            'M0,290V196C90,170 150,226 240,232S380,270 470,290ZM1340,290V236C1260,226 1200,270 1090,290Z',
            mix(color, '#8d7fae', 0.6),
        ),
        fill(band(286, 344), blend(['#b7dfe0', '#4ba7bd', '#2b7fa3', '#2b7fa3'])),
        times(90, () =>
            ellipse(
                [880 + (random() - 0.5) * random() * 1300, 290 + random() * 110],
                6 + random() * 18,
                0.9,
                '#fff6dc',
                0.7,
            ),
        ),
        [
            [330, 312, 0.9],
            [640, 298, 0.55],
            [1080, 322, 1.1],
        ].map(sail),
        balustrade(),
    ];
}

export function park(color) {
    const random = seeded(2);
    const cypress = (x) => leaf(x, 372, 120 + random() * 60, 0, '#3f7358', 0.13);
    const blossom = (x) => [
        stroke(`M${x},380V270m0,44l-30,-50m30,36l34,-46`, '#6f4a48', 6),
        times(130, () => {
            const [reach, angle] = [Math.sqrt(random()), random() * 6.283];
            const rise = reach * Math.sin(angle);
            return dot(
                [x + reach * Math.cos(angle) * 88, 236 + rise * 56],
                6 + random() * 8,
                mix('#ffe6ec', '#e58cab', 0.35 + rise * 0.35 + random() * 0.3),
                0.9,
            );
        }),
    ];
    return [
        sky(color),
        hills(300, 70, mix(color, '#b9c6c0', 0.7), 1),
        hills(330, 50, '#a3c39a', 5),
        hills(362, 26, '#7dab78', 3),
        [50, 380, 430, 720, 950, 1000, 1300].map(cypress),
        [210, 580, 1150].map(blossom),
        balustrade(),
    ];
}
