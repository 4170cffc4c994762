import { darker, lighter, mix, WHITE } from '../drawing/color.js';
import { brush, cornered, reversed, shape } from '../drawing/geometry.js';
import { blurred, ellipse, fill, glow, join, linear, mirrored, placed, transformed } from '../drawing/svg.js';

export const LADY_NOSES = [
    { name: 'Petite', width: 5.6, tip: 20 },
    { name: 'Classic', width: 6.4, tip: 21.5 },
    { name: 'Button', width: 6.6, tip: 19.4 },
    { name: 'Regal', width: 7.8, tip: 21.5 },
];

export const BOY_NOSES = [
    { name: 'Straight', width: 7.6, tip: 23 },
    { name: 'Broad', width: 9.2, tip: 23 },
    { name: 'Fine', width: 6.8, tip: 22 },
];

export function drawNose({ width, tip }, skin) {
    const bridge = (side) =>
        brush(
            [
                [side * 7.5, -8],
                [side * 4, 1],
                [side * 3.8, tip - 9],
                [side * width * 0.85, tip - 1],
            ],
            2.8,
        );
    return join(
        blurred(
            1.2,
            fill(bridge(1), skin.shade, 0.6),
            fill(bridge(-1), skin.shade, 0.25),
            ellipse([0.5, tip + 2.6], width * 0.8, 1.9, skin.shade, 0.75),
            fill(
                brush(
                    [
                        [-0.5, -3],
                        [-0.6, tip - 4],
                    ],
                    2.6,
                ),
                skin.light,
                0.9,
            ),
        ),
        glow([0, tip - 1], width, 4.5, skin.blush, 0.3),
        glow([-0.6, tip - 2], 2.8, 2.3, skin.light, 1),
        mirrored(
            fill(
                brush(
                    [
                        [width * 0.8, tip - 3],
                        [width * 1.02, tip],
                        [width * 0.8, tip + 2.3],
                    ],
                    0.8,
                ),
                skin.line,
                0.45,
            ),
            fill(
                brush(
                    [
                        [width * 0.18, tip + 2.9],
                        [width * 0.48, tip + 1.7],
                        [width * 0.78, tip + 2.1],
                    ],
                    1.4,
                ),
                skin.line,
                0.85,
            ),
        ),
    );
}

export const LADY_LIPS = [
    { name: 'Rosebud', width: 11.4, upper: 4, lower: 6, smile: 1.8 },
    { name: 'Soft smile', width: 13.6, upper: 3.4, lower: 5.6, smile: 2.9 },
    { name: 'Pout', width: 12.4, upper: 4.7, lower: 6.8, smile: 1.7 },
    { name: 'Radiant', width: 14, upper: 3.1, lower: 5, smile: 3.4, parted: 2.8 },
    { name: 'Whisper', width: 12.4, upper: 3.9, lower: 5.6, smile: 2.2, parted: 1.3 },
];

export const BOY_LIPS = [
    { name: 'Calm', width: 13.5, upper: 2.4, lower: 4.2, smile: 1.7 },
    { name: 'Half smile', width: 14.5, upper: 2.2, lower: 4, smile: 2.8 },
    { name: 'Grin', width: 15, upper: 2, lower: 3.6, smile: 3.4, parted: 2.8 },
];

/** A line from one corner of the mouth to the other, from the heights of its right half. */
function lipLine({ width, smile }, half) {
    const right = [...half.map(([x, y]) => [x * width, y - smile * x * x]), [width, -smile]];
    return [...reversed(right.slice(1)).map(([x, y]) => [-x, y]), ...right];
}

function drawMouth(style, color, gloss) {
    const { width, upper, lower, smile, parted = 0 } = style;
    const bow = lipLine(style, [
        [0, -upper * 0.72],
        [0.25, -upper],
        [0.62, -upper * 0.52],
    ]);
    const seam = lipLine(style, [
        [0, 0.6],
        [0.28, -0.1],
        [0.65, 0.2],
    ]);
    const inner = lipLine(style, [
        [0, 0.4 + parted],
        [0.3, parted * 0.95 - 0.1],
        [0.65, parted * 0.65],
    ]);
    const base = lipLine(style, [
        [0, lower + parted],
        [0.35, (lower + parted) * 0.92],
        [0.72, (lower + parted) * 0.54],
    ]);
    const band = (top, bottom) => shape([...cornered(top), ...reversed(bottom).slice(1, -1)]);
    const shine = parted + lower * 0.42;
    return [
        glow([0, lower + parted + 2], width * 0.6, 2.4, '#6a2c22', 0.28),
        glow([0, -upper - 2], 2, 3, '#6a2c22', 0.14),
        parted > 0 &&
            fill(
                band(seam, inner),
                linear(
                    [
                        [0, '#5a1c24'],
                        [0.26, '#fbf4f0'],
                        [0.74, '#fbf4f0'],
                        [1, '#5a1c24'],
                    ],
                    [0, 0, 1, 0],
                ),
            ),
        fill(
            band(inner, base),
            linear([
                [0, darker(color, 0.25)],
                [0.5, lighter(color, 0.1)],
                [1, darker(color, 0.14)],
            ]),
            0.4 + gloss * 0.6,
        ),
        fill(
            band(bow, seam),
            linear([
                [0, color],
                [1, darker(color, 0.36)],
            ]),
            0.5 + gloss * 0.5,
        ),
        fill(brush(seam, parted ? 0.6 : 1), darker(color, 0.8), 0.9),
        mirrored(glow([width + 0.2, -smile - 0.1], 2.2, 1.5, '#8a3428', 0.4)),
        glow([-1, shine], width * 0.45, 1.7, WHITE, 0.15 + gloss * 0.35),
        fill(
            brush(
                [
                    [-5, shine - 0.5],
                    [-2.6, shine],
                    [0, shine],
                ],
                1,
            ),
            WHITE,
            gloss * 0.75,
        ),
        fill(
            brush(
                [
                    [1.4, shine],
                    [3.6, shine - 0.3],
                ],
                0.8,
            ),
            WHITE,
            gloss * 0.55,
        ),
    ];
}

export function drawLips(style, { color, size, feminine }) {
    if (!feminine) return placed([0, 38.5], {}, drawMouth(style, mix(color, '#a8483c', 0.6), 0));
    return placed([0, 35], {}, transformed(size > 1 ? 'scale(1.12 1.24)' : 'scale(1.05)', drawMouth(style, color, 1)));
}
