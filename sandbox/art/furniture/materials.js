// What furniture is made of. Every piece is seen from the front and a little from above, and lit from the upper left.
// Its origin is the middle of its lowest edge, and a metre is about 190 units.

import { darker, GOLD, lighter, lit, mix, WHITE } from '../figures/drawing/color.js';
import { brush, points, seeded, shape, symmetric, times } from '../figures/drawing/geometry.js';
import { blurred, clipped, dot, ellipse, fill, glow, join, linear } from '../figures/drawing/svg.js';
import { placed, radial, stroke, transformed } from '../figures/drawing/svg.js';

export const CREAM = '#fbf3e8';
export const SHADE = '#3a1f33';
export const BLUSH = '#f3b5c0';
export const LEAF = '#4c8a5c';
const ACROSS = [0, 0, 1, 0];
const DIAGONAL = [0, 0, 1, 1];

/** Spreads colours evenly over a gradient. */
export const blend = (colors, direction) =>
    linear(
        colors.map((color, i) => [i / (colors.length - 1), color]),
        direction,
    );

/** A rounded rectangle that is centred on x and hangs from `top`. */
export function slab(x, top, width, height, radius = 0) {
    const r = Math.min(radius, width / 2, height / 2);
    const [w, h, turn] = [width - 2 * r, height - 2 * r, `a${r},${r} 0 0 1`];
    return (
        `M${x - w / 2},${top}h${w}${turn} ${r},${r}v${h}${turn} ${-r},${r}` +
        `h${-w}${turn} ${-r},${-r}v${-h}${turn} ${r},${-r}Z`
    );
}

export const oval = (x, y, rx, ry) => `M${x - rx},${y}a${rx},${ry} 0 1 1 ${2 * rx},0a${rx},${ry} 0 1 1 ${-2 * rx},0Z`;

export const arch = (x, top, width, height) =>
    `M${x - width / 2},${top + height}V${top + width / 2}a${width / 2},${width / 2} 0 0 1 ${width},0V${top + height}Z`;

/** A level surface whose front edge is at `y`. */
export const surface = (y, width, depth) =>
    `M${-width / 2},${y}l${depth * 0.7},${-depth}h${width - depth * 1.4}l${depth * 0.7},${depth}Z`;

/** The side of an upright cylinder. */
export const drum = (top, radius, height) =>
    `M${-radius},${top}h${2 * radius}v${height}a${radius},${radius / 5} 0 0 1 ${-2 * radius},0Z`;

/** An outline from its right half, written from the top down. */
export const profile = (text) => shape(symmetric(points(text)));

export const at = (x, y, ...content) => placed([x, y], {}, content);
export const pair = (x, draw) => join(at(-x, 0, draw(-1)), at(x, 0, draw(1)));

export const castShadow = (width, y = -9) =>
    [0.55, 0.47, 0.38].map((reach) => glow([3, y + 2], width * reach, 10 + width * 0.025, SHADE, 0.15));

export const shadowOf = (d, opacity = 0.3) => blurred(2.5, at(2.5, 3.5, fill(d, SHADE, opacity)));

/** Upholstery: it swells toward the light and sinks into its seams. */
export function plush(d, color, depth = 4) {
    return join(
        fill(d, blend([lighter(color, 0.14), color, darker(color, 0.14)], [0.3, 0, 0.6, 1])),
        clipped(
            d,
            blurred(depth, at(-depth * 0.4, -depth * 0.7, stroke(d, darker(color, 0.42), depth * 1.8, 0.62))),
            blurred(depth * 0.6, at(depth, depth * 1.3, stroke(d, lit(color), depth, 0.34))),
        ),
        stroke(d, darker(color, 0.42), 0.6, 0.6),
    );
}

export const lacquer = (d, color) =>
    fill(d, blend([lighter(color, 0.14), color, darker(color, 0.15)], [0, 0, 0.8, 1])) +
    stroke(d, darker(color, 0.36), 0.6, 0.65);

/** Something round and glazed. */
export function turned(d, color) {
    const tones = [darker(color, 0.1), lighter(color, 0.42), color, darker(color, 0.12), darker(color, 0.32)];
    return fill(d, blend(tones, ACROSS)) + stroke(d, darker(color, 0.38), 0.5, 0.55);
}

export const gilt = (d) =>
    fill(d, blend(['#fbe9b0', '#d9a848', '#f6dc92', '#c4913a', '#9c6c28'], DIAGONAL)) + stroke(d, '#8d6224', 0.5, 0.7);

export const rod = (d, width, color = GOLD) =>
    join(
        stroke(d, darker(color, 0.36), width),
        at(-width * 0.08, -width * 0.08, stroke(d, color, width * 0.66)),
        at(-width * 0.16, -width * 0.16, stroke(d, lighter(color, 0.7), width * 0.22, 0.9)),
    );

export const bead = (x, y, radius, color = GOLD) =>
    dot(
        [x, y],
        radius,
        radial(
            [lighter(color, 0.75), color, darker(color, 0.35)].map((tone, i) => [i / 2, tone]),
            [0.35, 0.3, 0.8],
        ),
    );

/** A raised panel of a door or a drawer, lined in gold. */
export const panel = (d, color) =>
    at(0.8, 1, stroke(d, darker(color, 0.4), 2.2, 0.45)) + lacquer(d, lighter(color, 0.05)) + rod(d, 1.5);

export function veins(width, height, color, seed, count = 9) {
    const random = seeded(seed);
    return times(count, () => {
        let [x, y] = [(random() - 0.6) * width, (random() - 0.9) * height * 0.6];
        const line = times(5, () => [(x += (random() * width) / count), (y += (random() - 0.2) * height * 0.25)]);
        return fill(brush(line, 0.6 + random() * 1.4), color, 0.45);
    });
}

export const marble = (d, [x, y], width, height, color = '#f8f4f2') =>
    lacquer(d, color) + clipped(d, at(x, y, veins(width, height, mix(color, '#8d7f8c', 0.6), width)));

export const mirrorGlass = (d, [x, y], size) =>
    fill(d, blend(['#f4f8fb', '#cfdbe8', '#e9dfe9', '#b9b9d2'], DIAGONAL)) +
    clipped(
        d,
        placed(
            [x, y],
            { angle: 32 },
            fill(slab(-size * 0.16, -size * 2, size * 0.2, size * 4), WHITE, 0.5),
            fill(slab(size * 0.03, -size * 2, size * 0.05, size * 4), WHITE, 0.45),
        ),
    );

/** Deep buttoning in a diamond pattern, inside an outline. */
export function tufted(d, color, [left, top, columns, rows], step) {
    const button = (x, y) => [
        glow([x + step / 2 - 2, y - 2], step * 0.4, step * 0.42, lit(color), 0.4),
        stroke(`M${x - step / 2},${y + step * 0.6}L${x},${y}l${step / 2},${step * 0.6}`, darker(color, 0.4), 1, 0.5),
        glow([x, y], step * 0.3, step * 0.34, darker(color, 0.5), 0.6),
        bead(x, y, 2, darker(color, 0.18)),
    ];
    const row = (j) => times(columns - (j % 2), (i) => button(left + (i + (j % 2) / 2) * step, top + j * step * 0.6));
    return plush(d, color, 6) + clipped(d, times(rows, row));
}

export const taperedLeg = (x, top, height, splay = 0) => gilt(`M${x - 4},${top}h8l${splay - 2.4},${height}h-3.2Z`);

/** A carved leg that curves outward; `side` is -1 on the left. */
export const cabriole = (side, top, height, paint = gilt) =>
    transformed(
        `translate(0 ${top}) scale(${side} ${height / 60})`,
        paint('M-9,0H5C12,10 6,22 3,34 1,46 1,52 6,57L5,60H-1C-5,50-3,40-3,30-3,18-4,8-9,0Z'),
    );

export const pillow = (x, y, size, angle, color) =>
    placed(
        [x, y],
        { angle, scale: size / 50 },
        shadowOf('M-25,-24Q0,-18 25,-24 20,0 25,24 0,19-25,24-20,0-25,-24Z'),
        plush('M-25,-24Q0,-18 25,-24 20,0 25,24 0,19-25,24-20,0-25,-24Z', color),
        stroke('M-22,-21l8,8M22,-21l-8,8M-22,21l7,-6M22,21l-7,-6', darker(color, 0.3), 0.8, 0.4),
    );

export const leaf = (x, y, length, angle, color = LEAF, width = 0.3) =>
    placed(
        [x, y],
        { angle, scale: length / 40 },
        fill(
            `M0,0C${-width * 50},-8 ${-width * 45},-30 0,-40 ${width * 45},-30 ${width * 50},-8 0,0Z`,
            blend([lighter(color, 0.22), color, darker(color, 0.3)], ACROSS),
        ),
        stroke('M0,0V-35', lighter(color, 0.45), 0.7, 0.6),
    );

export function rose(x, y, radius, color) {
    const ring = (count, reach, size, tone) =>
        times(count, (i) =>
            placed(
                [0, 0],
                { angle: (i * 360) / count + reach * 20 },
                fill(oval(0, -reach, size, size * 0.8), blend([lighter(tone, 0.35), darker(tone, 0.2)])),
            ),
        );
    return placed(
        [x, y],
        { scale: radius / 10 },
        ring(6, 6, 5.2, color),
        ring(5, 3.6, 4, color),
        ring(3, 1.6, 2.6, darker(color, 0.12)),
    );
}

/** A dome of roses and leaves around its origin. */
export function bouquet(radius, color, count = 13) {
    const bloom = (i) => {
        const [reach, angle] = [radius * 0.8 * Math.sqrt(i / count), i * 2.4];
        const tone = [color, lighter(color, 0.45), color, CREAM][i % 4];
        return rose(reach * Math.cos(angle), reach * Math.sin(angle) * 0.75, radius / Math.sqrt(count), tone);
    };
    return join(
        times(11, (i) => leaf(0, 0, radius * (1.15 + (i % 2) * 0.18), i * 26 - 130, LEAF, 0.2)),
        times(count, bloom).reverse(),
    );
}

export const candle = (x, y, height) =>
    join(
        turned(slab(x, y - height, 4.5, height, 1), CREAM),
        glow([x, y - height - 6], 13, 14, '#ffe6a3', 0.75),
        fill(`M${x},${y - height - 12}q6,9 0,11-6,-2 0,-11Z`, blend(['#ffc759', '#fffbe6'])),
    );

/** A lit shade whose rim is at the origin. */
export function lampShade(radius, height, color) {
    const top = radius * 0.62;
    const d = `M${-top},${-height}H${top}L${radius},0A${radius},${radius / 6} 0 0 1 ${-radius},0Z`;
    const pleat = (i) => `M${(i / 7 - 1) * top},${-height}L${(i / 7 - 1) * radius * 1.05},${height / 8}`;
    return join(
        glow([0, -height * 0.3], radius * 1.7, height * 1.25, '#ffe9b8', 0.55),
        turned(d, color),
        clipped(
            d,
            glow([0, -height * 0.25], radius, height * 0.8, '#fff2c8', 0.8),
            stroke(times(15, pleat).join(''), darker(color, 0.3), 0.6, 0.4),
        ),
        ellipse([0, -height], top, top / 8, '#fff4d6'),
        rod(`M${-radius},0A${radius},${radius / 6} 0 0 0 ${radius},0`, 1.8),
    );
}

export const books = (x, y, colors) =>
    colors.map((color, i) => [
        lacquer(slab(x + (i % 2) * 2, y - 7 * (i + 1), 42 - i * 4, 7, 1), color),
        stroke(`M${x - 8},${y - 7 * i - 3.5}h16`, GOLD, 1),
    ]);
