// The small touches that make every picture one artist's: four-pointed glints, glows, gloss and outlined shapes.

import { darker, lighter } from '../figures/drawing/color.js';
import { rounded, times } from '../figures/drawing/geometry.js';
import { fill, glow, join, linear, placed, stroke } from '../figures/drawing/svg.js';
import { metal, METALS, rim } from './paints.js';

/** The client's glint, ten units from its middle to each point. */
export const GLINT = 'M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z';
export const STAR = 'M0-10 3-3.7 9.8-2.8 4.8 2 6 8.8 0 5.5-6 8.8-4.8 2-9.8-2.8-3-3.7Z';
export const HEART = 'M0 9C-4 6-10 2-10-3.4A5.4 5.4 0 0 1 0-6A5.4 5.4 0 0 1 10-3.4C10 2 4 6 0 9Z';

export const glint = (centre, size, color, opacity = 1) =>
    placed(centre, { scale: size / 10 }, fill(GLINT, color, opacity));

/** Glints strewn over a box, always the same for the same seed, bigger and fewer toward the edges of sizes. */
export const glints = ([x, y, width, height], count, color, seed = 1, size = 12) =>
    times(count, (i) => {
        const n = i + seed * 31;
        const at = [
            x + (((n * n * 131 + n * 97) % 1000) / 1000) * width,
            y + (((n * 251 + seed * 7) % 997) / 997) * height,
        ];
        return glint(at, size * (0.4 + (n % 4) * 0.3), color, 0.55 + (n % 3) * 0.15);
    });

/** A path filled with a metal and outlined as the client's icons are, with a streak of light on its upper left. */
export const outlined = (d, metalName, width = 3) => [fill(d, metal(metalName)), stroke(d, rim(metalName), width)];

/** A white streak, for gloss on what is curved. */
export const gloss = (d, width = 6, opacity = 0.6) => stroke(d, '#FFFFFF', width, opacity);

/** A soft shadow on the floor under what stands there. */
export const shadow = (centre, width, opacity = 0.35) => glow(centre, width / 2, width / 9, '#230023', opacity);

/** A banner with swallow-tailed ends across a width, in a metal, for a title that the client writes on it. */
export function banner([x, y], width, metalName = 'pink', height = 56) {
    const [left, right, tail] = [x - width / 2, x + width / 2, height * 0.6];
    const body = `M${left} ${y}H${right}V${y + height}H${left}Z`;
    const end = (side) => {
        const edge = side < 0 ? left : right;
        const outer = edge + side * tail * 1.4;
        return `M${edge} ${y + 10}H${outer}L${outer - side * tail * 0.5} ${y + 10 + height / 2}L${outer} ${y + 10 + height}H${edge}Z`;
    };
    const darkened = METALS[metalName].map((color) => darker(color, 0.25));
    const dark = linear(darkened.map((color, i) => [i / 2, color]));
    return [
        [-1, 1].map((side) => [fill(end(side), dark), stroke(end(side), rim(metalName), 3)]),
        outlined(body, metalName),
        gloss(`M${left + 14} ${y + 10}H${right - 14}`, 4, 0.45),
    ];
}

/** Lights strung in a curve between two points, as over a party or a stage. */
export function garland([x1, y1], [x2, y2], sag, count, color) {
    const at = (t) => [x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + sag * 4 * t * (1 - t)];
    const [mx, my] = at(0.5);
    return [
        stroke(`M${x1} ${y1}Q${rounded(mx)} ${rounded(my + sag)} ${x2} ${y2}`, darker(color, 0.5), 3, 0.7),
        times(count, (i) => {
            const point = at((i + 0.5) / count);
            return [glow(point, 22, 22, color, 0.5), glow(point, 6, 6, lighter(color, 0.7), 1)];
        }),
    ];
}

/** A round gem of a metal's colour, with its sparkle. */
export const gem = (centre, radius, metalName) =>
    join(
        fill(
            `M${centre[0]} ${centre[1] - radius}L${centre[0] + radius} ${centre[1]}L${centre[0]} ${centre[1] + radius}L${centre[0] - radius} ${centre[1]}Z`,
            metal(metalName),
        ),
        stroke(
            `M${centre[0]} ${centre[1] - radius}L${centre[0] + radius} ${centre[1]}L${centre[0]} ${centre[1] + radius}L${centre[0] - radius} ${centre[1]}Z`,
            rim(metalName),
            2,
        ),
        glint([centre[0] + radius * 0.5, centre[1] - radius * 0.6], radius * 0.5, '#FFFFFF'),
    );
