// Small things that many garments share. Those without a position are drawn about the origin, some 20 units wide.

import { darker, GOLD, lighter, WHITE } from '../drawing/color.js';
import { along, brush, distance, moved, outline, points, steps, times } from '../drawing/geometry.js';
import { dot, fill, linear, mirrored, placed, radial, stroke } from '../drawing/svg.js';

export const metal = (color = GOLD) =>
    linear(
        [
            [0, lighter(color, 0.7)],
            [0.4, color],
            [0.65, darker(color, 0.35)],
            [1, lighter(color, 0.3)],
        ],
        [0, 0, 1, 1],
    );

export const sparkle = (color) => fill('M0,-10Q1,-1 10,0Q1,1 0,10Q-1,1 -10,0Q-1,-1 0,-10Z', color);

export const leaf = (color) => fill('M0,0Q10,-6 15,0Q9,6 0,0Z', color);

export function blossom(color) {
    const petal = (scale, paint) => (i) =>
        placed([0, 0], { angle: i * 72 + scale * 70, scale }, fill('M0,0C-9,-5 -5,-11 0,-10C5,-11 9,-5 0,0Z', paint));
    return [
        times(
            5,
            petal(
                1,
                linear([
                    [0, lighter(color, 0.3)],
                    [1, darker(color, 0.25)],
                ]),
            ),
        ),
        times(5, petal(0.55, lighter(color, 0.4))),
        dot([0, 0], 1.8, GOLD),
    ];
}

export const pearl = (at, radius, color) =>
    dot(
        at,
        radius,
        radial(
            [
                [0, WHITE],
                [0.4, color],
                [1, darker(color, 0.5)],
            ],
            [0.35, 0.3, 0.75],
        ),
    );

/** Evenly spaced points on a line, about `gap` apart. */
export function spaced(line, gap) {
    const kept = [line[0]];
    for (const point of steps(0, line.length - 1, 300, (t) => along(line, t))) {
        if (distance(kept.at(-1), point) >= gap) kept.push(point);
    }
    return kept;
}

export const beads = (line, radius, color) => spaced(line, radius * 1.8).map((at) => pearl(at, radius, color));

/** A drop-shaped stone in a gold setting. */
export function gem(at, size, color) {
    const drop = outline('0,-12! 7,2 0,10 -7,2');
    return placed(
        at,
        { scale: size / 10 },
        stroke(drop, GOLD, 2.6),
        fill(
            drop,
            linear(
                [
                    [0, lighter(color, 0.5)],
                    [0.5, color],
                    [1, darker(color, 0.5)],
                ],
                [0, 0, 1, 1],
            ),
        ),
        fill('M0,-6L3.5,2L0,6L-3.5,2Z', lighter(color, 0.55), 0.6),
        placed([-2.5, -1], { scale: 0.45 }, sparkle(WHITE)),
    );
}

export const button = (at, radius, color) => [
    dot(moved(at, 0.3, 0.5), radius + 0.3, '#200820', 0.35),
    dot(at, radius, metal(color)),
];

export function bow(at, scale, color, { tails = true, angle = 0 } = {}) {
    const piece = (text, tint) => [
        stroke(outline(text), darker(color, 0.6), 0.7),
        fill(
            outline(text),
            linear([
                [0, lighter(tint, 0.25)],
                [1, darker(tint, 0.25)],
            ]),
        ),
    ];
    return placed(
        at,
        { scale, angle },
        mirrored(
            tails && piece('0,0! 6,8 10,21! 6,18.5! 3,22! 1,10', darker(color, 0.15)),
            piece('0,-1! 8,-6.5 14,-6.5 15,0 13,6 7,5 0,1!', color),
            fill(brush(points('2,0 6,-0.6 11,-1.6'), 1.8), darker(color, 0.55), 0.7),
        ),
        piece('-2.4,-2.8 2.4,-2.8 2.4,2.8 -2.4,2.8', color),
    );
}
