// Each print turns a cloth's colour into a paint that is laid over it.

import { contrast, darker, GOLD, IVORY, lighter, lightness, mix, WHITE } from '../drawing/color.js';
import { brush, seeded, times } from '../drawing/geometry.js';
import { dot, fill, placed, stroke, tiled } from '../drawing/svg.js';
import { blossom, leaf, sparkle } from './ornaments.js';

const bar = (x, y, width, height, color, opacity) => fill(`M${x},${y}h${width}v${height}h${-width}Z`, color, opacity);

function scattered(size, count, draw) {
    const random = seeded(count);
    return tiled(
        size,
        20,
        times(count, () => draw([2 + random() * (size - 4), 2 + random() * (size - 4)], random())),
    );
}

export const dots = (color) => tiled(14, 40, dot([7, 7], 2.6, contrast(color)));

export const stripes = (color) => tiled(13, 1, bar(0, 0, 13, 6, lightness(color) > 0.8 ? '#22335f' : IVORY));

export const pinstripes = (color) => tiled(7, 0, bar(0, 0, 0.6, 7, contrast(color), 0.4));

export const ribs = (color) => tiled(4, 0, bar(0, 0, 1.2, 4, darker(color, 0.5), 0.28));

export const denim = (color) => tiled(2.6, 35, bar(0, 0, 0.8, 2.6, lighter(color, 0.6), 0.22));

export const gingham = () => tiled(12, 45, bar(0, 0, 6, 12, WHITE, 0.45), bar(0, 0, 12, 6, WHITE, 0.45));

export const quilted = (color) => tiled(9, 45, stroke('M0,0.5H9M0.5,0V9', darker(color, 0.6), 0.8, 0.55));

export const net = (color) => tiled(5, 45, stroke('M0,0.5H5M0.5,0V5', color, 0.8));

export function tartan(color) {
    const deep = darker(color, 0.8);
    return tiled(
        28,
        45,
        bar(0, 0, 11, 28, deep, 0.4),
        bar(0, 0, 28, 11, deep, 0.4),
        bar(19, 0, 1, 28, IVORY, 0.65),
        bar(0, 19, 28, 1, IVORY, 0.65),
    );
}

export function floral(color) {
    const petals = lightness(color) > 0.72 ? '#e76f96' : '#ffe9ee';
    const sprig = (at, scale, angle, tint) =>
        placed(
            at,
            { scale, angle },
            [20, 150].map((turn) => placed([0, 0], { angle: turn }, leaf('#6fa37a'))),
            blossom(tint),
        );
    return tiled(
        52,
        18,
        sprig([14, 14], 0.8, 0, petals),
        sprig([39, 38], 0.62, 130, mix(petals, '#f48fae', 0.6)),
        placed([40, 11], { scale: 0.3 }, blossom(WHITE)),
        placed([12, 41], { scale: 0.34 }, blossom(petals)),
    );
}

export function lace(color) {
    const thread = lightness(color) > 0.8 ? darker(color, 0.22) : lighter(color, 0.45);
    const petals = times(6, (i) =>
        placed([9, 9], { angle: i * 60 }, stroke('M0,0Q4,-5 0,-7Q-4,-5 0,0', thread, 0.6, 0.8)),
    );
    return tiled(18, 45, petals, dot([1.5, 1.5], 1.1, thread));
}

export function leopard(color) {
    const rosette = ([x, y], angle) =>
        placed(
            [x, y],
            { angle },
            dot([0, 0], 3, darker(color, 0.35)),
            fill(
                brush(
                    [
                        [-3, 3],
                        [-4, -1],
                        [0, -4],
                    ],
                    2.6,
                ) +
                    brush(
                        [
                            [2, -3.5],
                            [4, 0],
                            [0.5, 4],
                        ],
                        2.4,
                    ),
                darker(color, 0.95),
            ),
        );
    return tiled(
        28,
        25,
        rosette([7, 7], 0),
        rosette([21, 11], 100),
        rosette([11, 21], 220),
        dot([23, 23], 1.8, darker(color, 0.95)),
    );
}

export const sequins = (color) =>
    scattered(36, 190, (at, chance) =>
        dot(at, 1.25, chance > 0.55 ? lighter(color, chance ** 3) : darker(color, 0.28), 0.75),
    );

export const stardust = (color) =>
    scattered(70, 46, (at, chance) =>
        chance > 0.88
            ? placed(at, { scale: 0.32 }, sparkle(WHITE))
            : dot(at, 0.4 + chance * 0.6, lightness(color) > 0.7 ? WHITE : GOLD, 0.85),
    );
