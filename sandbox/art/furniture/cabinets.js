import { darker, GOLD, lighter } from '../figures/drawing/color.js';
import { steps, times } from '../figures/drawing/geometry.js';
import { clipped, fill, glow, mirrored, placed, stroke } from '../figures/drawing/svg.js';
import { arch, at, bead, BLUSH, books, bouquet, cabriole, candle, castShadow, CREAM, drum } from './materials.js';
import { gilt, lacquer, marble, mirrorGlass, oval, pair, panel, plush, profile, rod, slab } from './materials.js';
import { blend, surface, taperedLeg, turned } from './materials.js';

const worktop = (y, width, depth = 16) => [
    marble(surface(y, width, depth), [0, y - depth / 2], width, depth * 2),
    lacquer(slab(0, y, width, 6, 2), '#eee6e4'),
];

const roundTop = (y, radius, color) => [
    gilt(drum(y, radius, 6)),
    marble(oval(0, y, radius, radius / 5), [0, y], radius * 2, radius / 2, color),
];

const drawer = (x, top, width, height, color) => [
    panel(slab(x, top, width, height, 3), color),
    bead(x, top + height / 2, 3.4),
];

const perfume = (x, y, color) => [turned(slab(x, y - 17, 15, 17, 4), color), bead(x, y - 20, 3.5)];

const handbag = (x, y, color) => [
    rod(`M${x - 9},${y - 24}c0,-19 18,-19 18,0`, 1.8),
    plush(`M${x - 15},${y - 26}h30l4,26h-38Z`, color, 2),
    stroke(`M${x - 16},${y - 17}q16,9 32,0`, darker(color, 0.4), 0.8),
    bead(x, y - 12, 2.2),
];

export const coffeeTable = (color) => [
    castShadow(190),
    rod(oval(0, -15, 72, 13), 3),
    [-72, -30, 30, 72].map((x) => rod(`M${x * 1.15},-64L${x},${Math.abs(x) > 50 ? -15 : -3}`, 3.6)),
    roundTop(-72, 98, color),
];

export const sideTable = (color) => [
    castShadow(76),
    turned(profile('0,-104! 12,-104! 5,-88 5,-60 12,-30 29,-8! 18,-3 0,-2'), GOLD),
    bead(0, -66, 9),
    roundTop(-108, 42, color),
];

export const consoleTable = (color) => [
    castShadow(220),
    pair(76, (side) => cabriole(side, -118, 104)),
    pair(92, (side) => cabriole(side, -116, 116)),
    lacquer('M-100,-140H100v28Q60,-116 30,-110 0,-100-30,-110-60,-116-100,-112Z', color),
    [-62, 0, 62].map((x) => drawer(x, -134, 54, 16, color)),
    worktop(-144, 216),
];

export const vanity = (color) => [
    castShadow(220),
    pair(88, (side) => taperedLeg(0, -76, 76, side * 6)),
    pair(60, () => taperedLeg(0, -76, 62)),
    gilt(slab(0, -166, 26, 20)),
    gilt(oval(0, -222, 60, 62)),
    mirrorGlass(oval(0, -222, 55, 57), [0, -222], 100),
    lacquer(slab(0, -134, 200, 26), color),
    [-72, 72].map((x) => [
        lacquer(slab(x, -134, 58, 62, 6), color),
        [-126, -100].map((top) => drawer(x, top, 46, 21, color)),
    ]),
    drawer(0, -126, 74, 14, color),
    worktop(-138, 212),
    perfume(-76, -143, BLUSH),
    perfume(-56, -141, '#cdb8e6'),
    at(74, -143, turned(slab(0, -22, 17, 22, 6), CREAM), at(0, -33, bouquet(20, BLUSH, 7))),
];

export const sideboard = (color) => [
    castShadow(260),
    pair(104, (side) => taperedLeg(0, -36, 36, side * 5)),
    lacquer(slab(0, -138, 244, 104, 7), color),
    pair(58, (side) => [
        clipped(
            slab(0, -128, 110, 84),
            steps(-80, 80, 10, (angle) =>
                placed([-side * 58, -86], { angle: angle + side * 90 }, stroke('M0,0V-140', GOLD, 0.9, 0.85)),
            ),
        ),
        rod(slab(0, -128, 110, 84, 3), 1.6),
    ]),
    gilt(oval(0, -86, 15, 15)),
    stroke('M0,-128v84', darker(color, 0.55), 1.4),
    worktop(-142, 252),
];

export const armoire = (color) => [
    castShadow(210),
    pair(78, (side) => cabriole(side, -28, 28)),
    lacquer('M-90,-24V-334Q-50,-336-32,-352 0,-372 32,-352 50,-336 90,-334V-24Q0,-36-90,-24Z', color),
    rod('M-95,-334Q-50,-336-32,-352 0,-372 32,-352 50,-336 95,-334', 9, color),
    rod('M-92,-328Q-50,-330-30,-346 0,-364 30,-346 50,-330 92,-328', 1.8),
    bead(0, -341, 6),
    pair(42, (side) => [
        mirrorGlass(arch(0, -318, 66, 170), [0, -240], 110),
        rod(arch(0, -318, 66, 170), 2.4),
        panel(slab(0, -136, 66, 52, 4), color),
        rod(`M${-side * 37},-186v24`, 3),
    ]),
    stroke('M0,-326V-76', darker(color, 0.5), 1),
    drawer(0, -70, 150, 28, color),
];

export const etagere = (color) => [
    castShadow(150),
    fill(arch(0, -330, 124, 318), blend([lighter(color, 0.2), darker(color, 0.12)])),
    [-254, -190, -126, -62].map((y) => glow([0, y + 20], 58, 22, '#fff3d0', 0.45)),
    [-254, -190, -126, -62, -16].map((y) => [lacquer(surface(y, 124, 7), CREAM), gilt(slab(0, y, 124, 3.5))]),
    at(0, -257, turned(profile('0,-26! 6,-26! 11,-12 6,0! 0,0!'), CREAM), at(0, -37, bouquet(22, BLUSH, 7))),
    handbag(-26, -193, '#c2416b'),
    perfume(18, -193, BLUSH),
    perfume(39, -193, '#f2d9a0'),
    times(6, (i) =>
        lacquer(slab(-48 + i * 9, -171 + (i % 3) * 4, 8.5, 42 - (i % 3) * 4, 1), [CREAM, BLUSH, '#5b307c'][i % 3]),
    ),
    bead(32, -143, 14),
    books(-28, -65, [CREAM, '#2f5d62', BLUSH]),
    handbag(28, -65, CREAM),
    [-28, 28].map((x) => [lacquer(slab(x, -46, 46, 27, 2), BLUSH), lacquer(slab(x, -48, 49, 8, 2), CREAM)]),
    rod('M-62,-2V-268a62,62 0 0 1 124,0V-2', 4.5),
];

export function fireplace(color) {
    const flame = (x, height, tones) =>
        fill(
            `M${x - 11},-30c-9,-18 9,${-height * 0.55} 8,${-height}c14,${height * 0.4} 24,${height * 0.7} 14,${height}Z`,
            blend(tones),
        );
    return [
        castShadow(270),
        marble(slab(0, -186, 224, 174), [0, -100], 224, 190, color),
        fill(arch(0, -142, 124, 130), blend(['#1e1220', '#4b2428'])),
        glow([0, -46], 62, 62, '#ff9a3c', 0.8),
        [-24, 22, -2].map((x, i) => flame(x, 46 + i * 13, ['#ff7a33', '#ffc65c'])),
        [-12, 12].map((x) => flame(x, 34, ['#ffd873', '#fffbe0'])),
        rod('M-36,-22l70,-9M-32,-32l68,10', 9, '#5d3726'),
        rod(arch(0, -142, 124, 130), 4),
        pair(92, () => [
            lacquer(slab(0, -172, 28, 160), color),
            stroke('M-7,-146v108M0,-146v108M7,-146v108', darker(color, 0.3), 1.6, 0.55),
            gilt(slab(0, -168, 32, 14, 4)),
        ]),
        mirrored(rod('M0,-164q16,12 32,-2 12,10 26,0', 2)),
        bead(0, -166, 6),
        lacquer(surface(-8, 250, 10), color),
        lacquer(slab(0, -8, 250, 7, 2), color),
        lacquer(slab(0, -184, 236, 9, 3), color),
        worktop(-190, 254, 11),
        [-100, -84, 96].map((x, i) => [candle(x, -208, 26 - (i % 2) * 9), gilt(`M${x - 4},-209h8l-3,6 5,9h-12l5,-9Z`)]),
    ];
}

export const piano = (color) => [
    castShadow(270),
    lacquer(slab(0, -206, 240, 194, 4), color),
    panel(slab(0, -192, 208, 58, 4), color),
    panel(slab(0, -88, 190, 62, 4), darker(color, 0.16)),
    lacquer(surface(-206, 250, 12), lighter(color, 0.14)),
    lacquer(slab(0, -206, 250, 6, 2), color),
    pair(17, (side) => [
        lacquer(slab(0, -176, 33, 44), CREAM),
        stroke(times(5, (i) => `M${side - 12},${-168 + i * 7}h24`).join(''), '#7a6a72', 1.4, 0.6, '3 2 1 2'),
    ]),
    pair(114, (side) => cabriole(side, -100, 100, (d) => lacquer(d, color))),
    lacquer(surface(-108, 256, 18), darker(color, 0.1)),
    fill(surface(-108, 232, 15), '#fffdf8'),
    steps(-108, 108, 36, (x, i) => [
        stroke(`M${x},-108L${x * 0.92},-123`, '#b9adb0', 0.5),
        ![2, 6].includes(i % 7) && stroke(`M${x * 0.96},-115L${x * 0.92},-122`, '#231f29', 3),
    ]),
    lacquer(slab(0, -108, 256, 13, 3), color),
    [-14, 0, 14].map((x) => gilt(slab(x, -16, 7, 11, 3))),
];

export const doubleDoor = (color) => [
    lacquer(slab(0, -346, 204, 346), CREAM),
    lacquer(slab(0, -358, 220, 14, 3), CREAM),
    pair(44, (side) => [
        lacquer(slab(0, -330, 87, 330), color),
        panel(arch(0, -314, 60, 164), color),
        panel(slab(0, -136, 60, 26, 2), color),
        panel(slab(0, -96, 60, 78, 2), color),
        bead(-side * 37, -144, 4.5),
    ]),
];

export const bathtub = (color) => [
    castShadow(290),
    rod('M104,-12V-150q0,-18-18,-18t-18,16', 5),
    pair(84, (side) => cabriole(side, -34, 34)),
    turned('M-146,-128C-130,-60-120,-24-60,-24H60C116,-24 126,-60 136,-104Z', color),
    lacquer('M-148,-128C-100,-140-40,-116 40,-116 100,-116 138,-112 138,-104 60,-84-70,-84-148,-128Z', '#e9e4ee'),
    times(22, (i) => bead(-86 + i * 8.5, -108 + Math.sin(i * 2.1) * 5, 7 + (i % 3) * 2.5, '#fdfbff')),
    rod('M-148,-128C-70,-84 60,-84 138,-104', 8, '#fbf8fa'),
    plush(slab(60, -98, 44, 54, 5), CREAM, 3),
    stroke('M40,-54h40', GOLD, 2),
];
