// The party's own decorations, which only a party room holds: balloons, gift towers, bunting and lanterns, each in
// several arrangements. They are drawn as the furniture is, standing on their foot in room units.

import { GOLD, WHITE } from '#art/figures/drawing/color.js';
import { seeded, times } from '#art/figures/drawing/geometry.js';
import { fill, glow, stroke } from '#art/figures/drawing/svg.js';
import { at, castShadow, CREAM, gilt, lacquer, plush, profile, slab } from '#art/furniture/materials.js';
import { TYPE } from '#art/furniture/index.js';

/** Numbers of the clothes palette. */
const TONES = [[69, 33, 79], [5, 42, 65], [77, 64, 46], [79, 20, 69]];
/** Decorations are numbered apart from the furniture catalogue, whose numbers they must never meet. */
const FIRST_ID = 7101;

const balloon = (x, y, tone, size = 1) =>
    at(x, y, plush(profile(`0,${-29 * size} ${23 * size},${-12 * size} ${17 * size},${16 * size} 0,${29 * size}!`), tone, 5),
        glow([-9 * size, -14 * size], 6 * size, 9 * size, WHITE, 0.8));

function balloons(count, seed) {
    return (color) => {
        const next = seeded(seed);
        const tones = [color, CREAM, GOLD];
        return [
            times(count, (index) => {
                const [x, y] = [(next() - 0.5) * 34 * Math.sqrt(count), -190 - next() * 22 * Math.sqrt(count)];
                return [stroke(`M${x},${y + 26}Q${x * 0.2},-110 0,-14`, GOLD, 0.7), balloon(x, y, tones[index % 3])];
            }),
            lacquer(slab(0, -18, 22, 17, 2), color),
            gilt(slab(0, -18, 4, 17)),
        ];
    };
}

function giftTower(count) {
    return (color) =>
        times(count, (index) => {
            const width = 80 - index * 14;
            const top = -34 - index * 34;
            return [
                lacquer(slab(0, top, width, 34, 3), index % 2 ? CREAM : color),
                gilt(slab(0, top, 8, 34)),
                gilt(slab(0, top, width, 5)),
            ];
        }).concat([castShadow(90, -4)]);
}

function bunting(flags) {
    return (color) => {
        const span = 44 * flags;
        return [
            castShadow(span * 0.6, -4),
            [-span / 2, span / 2].map((x) => [stroke(`M${x},0V-306`, GOLD, 4), gilt(slab(x, -312, 10, 10, 5))]),
            stroke(`M${-span / 2},-300Q0,-262 ${span / 2},-300`, GOLD, 1.2),
            times(flags, (index) => {
                const x = -span / 2 + 22 + index * 44;
                const y = -300 + 38 * Math.sin((Math.PI * (index + 0.5)) / flags) * 0.5;
                return fill(`M${x - 17},${y}h34l-17,34Z`, index % 2 ? color : CREAM);
            }),
        ];
    };
}

function lanterns(count) {
    return (color) => [
        castShadow(72 * count * 0.6, -4),
        [-36 * count, 36 * count].map((x) => [stroke(`M${x},0V-326`, GOLD, 4), gilt(slab(x, -332, 10, 10, 5))]),
        stroke(`M${-36 * count},-320H${36 * count}`, GOLD, 1),
        times(count, (index) => {
            const x = -36 * (count - 1) + index * 72;
            return [
                stroke(`M${x},-320v${24 + (index % 2) * 20}`, GOLD, 0.8),
                glow([x, -270 + (index % 2) * 20], 30, 30, '#ffeec4', 0.6),
                at(x, -270 + (index % 2) * 20, plush(profile('0,-22 20,-10 20,10 0,22!'), color, 3)),
            ];
        }),
    ];
}

const KINDS = [
    ['Balloon Cluster', [3, 4, 5, 6, 7, 8, 9], (n, index) => balloons(n, index), (n) => [60 + 14 * n, 320]],
    ['Gift Tower', [1, 2, 3, 4, 5, 5, 4], (n) => giftTower(n), (n) => [110, 60 + 36 * n]],
    ['Party Bunting', [3, 4, 5, 6, 7, 8, 9], (n) => bunting(n), (n) => [44 * n + 20, 320]],
    ['Lantern String', [2, 3, 4, 5, 6, 2, 3], (n) => lanterns(n), (n) => [72 * n + 20, 340]],
];

/** Every decoration, as a catalogue item of the category "Party". */
export const DECORATIONS = KINDS.flatMap(([name, counts, draw, size], kind) =>
    counts.map((count, index) => ({
        id: FIRST_ID + kind * 10 + index,
        category: 'party',
        type: TYPE.party,
        num: kind * 10 + index + 1,
        name: `${name} No. ${index + 1}`,
        colors: TONES[(kind + index) % TONES.length],
        size: size(count),
        draw: draw(count, kind * 10 + index),
        isBackground: false,
        scale: 0.5,
    })),
);

export const findDecoration = (id) => DECORATIONS.find((item) => item.id === id);
