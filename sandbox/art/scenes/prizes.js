// What is won: trophies, chests and symbols, each drawn about its middle in a box of 256 units, as the client's icon
// sheets draw theirs at 64, with the same metals, outlines and glints.

import { darker } from '../figures/drawing/color.js';
import { fill, glow, placed, stroke } from '../figures/drawing/svg.js';
import { gem, glint, gloss, GLINT, HEART, outlined, STAR } from './ornaments.js';
import { metal, METALS, rim } from './paints.js';

const plinth = (metalName) => [
    outlined('M-52 74H52Q60 74 60 82V112Q60 120 52 120H-52Q-60 120-60 112V82Q-60 74-52 74Z', 'plum'),
    outlined('M-28 88H28V104H-28Z', metalName, 2),
];

/** A cup on a plinth: `metal` gold, silver or bronze (or any other), a `mark` on its bowl: star, heart or gem. */
export function trophy({ metal: metalName = 'gold', mark = 'star' } = {}) {
    const handles = 'M-50-60H-86Q-86 0-36 8M50-60H86Q86 0 36 8';
    const marks = {
        star: placed([0, -34], { scale: 2.4 }, fill(STAR, metal('pink'))),
        heart: placed([0, -34], { scale: 2.4 }, fill(HEART, metal('red'))),
        gem: gem([0, -34], 20, 'ice'),
    };
    return [
        glow([0, 0], 120, 120, '#FFF4E0', 0.5),
        stroke(handles, rim(metalName), 18),
        stroke(handles, METALS[metalName][1], 10),
        outlined('M-12 26H12Q8 54 36 74H-36Q-8 54-12 26Z', metalName),
        outlined('M-62-80H62C66 0 36 30 0 30S-66 0-62-80Z', metalName),
        gloss('M-40-66Q-42-20-26 6', 8),
        marks[mark],
        plinth(metalName),
        glint([80, -92], 16, '#FFFFFF'),
    ];
}

/** A chest of a colour, closed, or `open` with its lid thrown back and light rising from it. */
export function chest({ color = '#FF5CA8', open = false, metal: trim = 'gold' } = {}) {
    const box = 'M-96-4H96V84Q96 96 84 96H-84Q-96 96-96 84Z';
    const lid = 'M-100-4V-40Q-100-84 0-84Q100-84 100-40V-4Z';
    const lidInside = 'M-96-4L-84-104Q0-130 84-104L96-4Z';
    const body = (d, paint = color) => [fill(d, metal('plum')), fill(d, paint, 0.85), stroke(d, darker(color, 0.6), 4)];
    const closed = [
        body(lid),
        outlined('M-100-22H100V-6H-100Z', trim, 2.5),
        outlined('M-18-20H18V16Q0 30-18 16Z', trim, 2.5),
    ];
    const opened = [
        body(lidInside, darker(color, 0.3)),
        outlined('M-96-4L-84-104', trim, 2.5),
        outlined('M84-104L96-4', trim, 2.5),
        glow([0, -20], 130, 90, '#FFF0B3', 0.95),
        [-40, 0, 40].map((x, i) => placed([x, -70 - i * 10], { scale: 1.2 + i * 0.3 }, fill(GLINT, '#FFFFFF'))),
    ];
    return [
        open && glow([0, -40], 160, 150, '#FFF0B3', 0.7),
        open && opened,
        body(box),
        outlined('M-96 10H96V26H-96Z', trim, 2.5),
        outlined('M-60-4H-40V96H-60ZM40-4H60V96H40Z', trim, 2.5),
        open ? outlined('M-18-4H18V16Q0 30-18 16Z', trim, 2.5) : closed,
        gloss(open ? 'M-76 38Q-76 70-70 84' : 'M-74-50Q-60-74 0-76', 7, 0.45),
        glint([88, open ? -96 : -70], 14, '#FFFFFF'),
    ];
}

/** A round coin of an event's own currency, with its mark: star, heart or glint. */
export function coin({ metal: metalName = 'gold', mark = 'heart' } = {}) {
    const shapes = { star: STAR, heart: HEART, glint: GLINT };
    const round = 'M0-100A100 100 0 1 1 0 100A100 100 0 1 1 0-100Z';
    const inner = 'M0-76A76 76 0 1 1 0 76A76 76 0 1 1 0-76Z';
    return [
        outlined(round, metalName, 5),
        stroke(inner, darker(METALS[metalName][2], 0.2), 5, 0.6),
        placed([0, 4], { scale: 5 }, fill(shapes[mark], metal('pink'))),
        gloss('M-60-54Q-36-80 0-82', 9, 0.55),
        glint([64, -70], 16, '#FFFFFF'),
    ];
}
