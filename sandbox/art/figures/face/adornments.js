// What the salon adds to a face or a body besides its features.

import { darker, GOLD, lighter, WHITE } from '../drawing/color.js';
import { brush, curve, moved, outline, points, seeded, shape, steps, symmetric, times } from '../drawing/geometry.js';
import { blurred, clipped, dot, fill, glow, mirrored, placed, stroke, translucent, without } from '../drawing/svg.js';
import { blossom, leaf, pearl, sparkle } from '../garments/ornaments.js';

export const ROUGES = [
    { name: 'Apples', draw: (color) => mirrored(glow([24, 20], 14, 11, color, 0.42)) },
    { name: 'Sculpted', draw: (color) => mirrored(placed([27, 18], { angle: -32 }, glow([0, 0], 15, 7, color, 0.5))) },
    {
        name: 'Sun-kissed',
        draw: (color) => [mirrored(glow([22, 15], 17, 8, color, 0.36)), glow([0, 13], 11, 5, color, 0.3)],
    },
];

const freckles = (count, spread) => (color) => {
    const random = seeded(count);
    return times(count, () => {
        const x = (random() * 2 - 1) * spread;
        return dot(
            [x, 9 + Math.abs(x) * 0.12 + random() * 9],
            0.3 + random() * 0.4,
            darker(color, 0.2),
            0.3 + random() * 0.35,
        );
    });
};

export const FRECKLES = [
    { name: 'A sprinkle', draw: freckles(34, 22) },
    { name: 'Summer', draw: freckles(90, 32) },
    { name: 'Beauty spot', draw: (color) => dot([17, 29], 0.95, darker(color, 0.6)) },
];

export const FACE_ART = [
    {
        name: 'Stardust',
        draw: (color) =>
            mirrored(
                points('33,8 28,12 36,2 34,15').map((at, i) => placed(at, { scale: 0.32 - i * 0.05 }, sparkle(color))),
            ),
    },
    {
        name: 'Crystal arch',
        draw: (color) =>
            mirrored(steps(0, 1, 4, (s) => pearl([24 + s * 13, 9.5 - s * s * 13], 0.9 + s * 0.4, lighter(color, 0.3)))),
    },
];

export const NOSE_STUD = (color) => pearl([5.6, 19.4], 1, color);
export const EAR_STUDS = (color) => mirrored(points('45,0 45.6,5 44.8,10').map((at) => pearl(at, 1.1, color)));
export const NAVEL_JEWEL = ({ torso }, color) => [
    pearl(torso.at(4.5, 0.02), 1.4, GOLD),
    pearl(torso.at(4.68, 0.02), 2.3, color),
];

/** A flowering vine that winds down a surface between two rows. */
export function vine(surface, from, to, color) {
    const stem = steps(from, to, 8, (t, i) => surface.at(t, Math.sin(i * 1.4) * 0.35));
    return translucent(
        0.8,
        stroke(curve(stem), darker(color, 0.5), 0.8),
        stem.map((at, i) => placed(at, { angle: i % 2 ? 30 : 150, scale: 0.42 }, leaf(darker(color, 0.4)))),
        [1, 4, 7].map((i) => placed(stem[i], { scale: 0.5 }, blossom(color))),
    );
}

/** Dotted bands and a rosette between them. */
export function hennaCuff(surface, t) {
    const dye = '#7a3214';
    const ring = (row) => curve(surface.across(row, -1, 0.08));
    return translucent(
        0.8,
        [-0.4, 0.4].map((d) => [stroke(ring(t + d), dye, 0.9), stroke(ring(t + d * 1.25), dye, 1.3, 1, '0.1 2.4')]),
        times(8, (i) =>
            placed(surface.at(t + 0.06, 0), { angle: i * 45 }, stroke('M0,-1.5Q3,-5 0,-7.5Q-3,-5 0,-1.5', dye, 0.6)),
        ),
    );
}

const JAW = shape(symmetric(points('0,27.5 10,28 19,33 30,25 38.5,6! 41.5,6! 40,24 34.5,42 22,56 10,63 0,64')));
const MOUTH = outline('0,35 10,35 16,37 10,44 0,45.5 -10,44 -16,37 -10,35');
const MOUSTACHE = shape(symmetric(points('0,29 7,28 14,31 18,37! 9,34.6 0,34.2')));
const GOATEE = shape(symmetric(points('0,28.5 12,29.5 19,38 17,53 9,62 0,63.5')));

const whiskers = (area, density) => (color) => {
    const random = seeded(7);
    const hairs = (tint, opacity) =>
        times(420, () => {
            const root = [random() * 84 - 42, 4 + random() * 60];
            return fill(brush([root, moved(root, -root[0] * 0.02, 1 + density * 3)], 0.5, 2), tint, opacity);
        });
    return without(
        [MOUTH],
        blurred(0.9, fill(area, darker(color, 0.3), density)),
        clipped(area, hairs(darker(color, 0.7), 0.6), density > 0.5 && hairs(WHITE, 0.16)),
    );
};

export const BEARDS = [
    { name: 'Stubble', draw: whiskers(JAW, 0.24) },
    { name: 'Full beard', draw: whiskers(JAW, 0.9) },
    { name: 'Goatee', draw: whiskers(GOATEE, 0.8) },
    { name: 'Moustache', draw: whiskers(MOUSTACHE, 0.92) },
];
