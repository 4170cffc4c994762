import { darker, GOLD, lighter, WHITE } from '../figures/drawing/color.js';
import { steps, times } from '../figures/drawing/geometry.js';
import { clipped, fill, mirrored, placed, stroke, transformed } from '../figures/drawing/svg.js';
import { at, bead, blend, CREAM, gilt, lacquer, leaf, oval, rod, rose, shadowOf, slab } from './materials.js';

export const roundRug = (color) =>
    transformed(
        'translate(0 -56) scale(1 0.22)',
        at(2, 10, fill(oval(0, 0, 240, 240), darker(color, 0.45), 0.6)),
        fill(oval(0, 0, 240, 240), blend([darker(color, 0.1), lighter(color, 0.12)])),
        stroke(oval(0, 0, 224, 224), CREAM, 7, 0.9),
        stroke(oval(0, 0, 170, 170), GOLD, 4),
        times(28, (i) =>
            placed([0, 0], { angle: (i * 360) / 28 }, i % 2 ? leaf(-14, -196, 30, 90, GOLD) : rose(0, -196, 15, CREAM)),
        ),
        times(16, (i) => leaf(0, 0, i % 2 ? 100 : 136, i * 22.5, lighter(color, 0.5), 0.16)),
    );

export function borderedRug(color) {
    const field = (inset) =>
        `M${-226 + inset * 0.8},${-104 + inset * 0.26}H${226 - inset * 0.8}L${280 - inset * 1.2},${-6 - inset * 0.34}H${inset * 1.2 - 280}Z`;
    const lattice = (t) => `M${t * 226},-104L${(t + 0.5) * 280},-6M${t * 226},-104L${(t - 0.5) * 280},-6`;
    return [
        at(1, 3, fill(field(0), darker(color, 0.5), 0.5)),
        fill(field(0), blend([darker(color, 0.14), color])),
        stroke(field(14), GOLD, 1.4),
        fill(field(32), blend([lighter(color, 0.62), lighter(color, 0.8)])),
        clipped(field(32), stroke(steps(-1.5, 1.5, 18, lattice).join(''), color, 1.1, 0.55)),
    ];
}

export function drapes(color) {
    const cloth =
        'M62,-338H146C150,-250 146,-190 142,-140 148,-90 150,-40 152,-3Q122,3 96,-3C100,-60 112,-110 118,-140 84,-180 64,-260 62,-338Z';
    const fold = (t) =>
        `M${64 + t * 80},-338C${66 + t * 82},-260 ${86 + t * 60},-184 ${119 + t * 22},-140C${112 + t * 34},-100 ${101 + t * 48},-50 ${98 + t * 52},0`;
    return [
        rod('M-154,-342H154', 4.5),
        mirrored(
            shadowOf(cloth, 0.22),
            fill(cloth, blend([darker(color, 0.08), lighter(color, 0.1), darker(color, 0.12)])),
            clipped(
                cloth,
                steps(0.08, 0.92, 4, (t) =>
                    [9, 5, 2].map((width) => stroke(fold(t), darker(color, 0.45), width, 0.16)),
                ),
                steps(0.18, 1.02, 4, (t) => [6, 2.5].map((width) => stroke(fold(t), lighter(color, 0.6), width, 0.2))),
            ),
            steps(68, 140, 4, (x) => rod(oval(x, -341, 2.4, 5), 1.2)),
            rod('M116,-138q14,5 28,-6M143,-143v26', 3),
            gilt('M143,-120l5,20h-10Z'),
            bead(157, -342, 6),
        ),
    ];
}

/** A window fills its picture to the edges. Its glass is faintly tinted: the view shows through what is translucent. */
const casing = (width, height, opening, color) => [
    fill(slab(0, -height, width, height), WHITE, 0.1),
    fill(`M${-width * 0.3},${-height}h${width * 0.3}L${-width / 2},${-height * 0.4}v${-height * 0.36}Z`, WHITE, 0.14),
    `<g fill-rule="evenodd">${lacquer(slab(0, -height, width, height) + opening, color)}</g>`,
    stroke(slab(0, 4 - height, width - 8, height - 8), darker(color, 0.25), 0.8, 0.7),
    rod(opening, 2),
    lacquer(slab(0, -9, width, 9), lighter(color, 0.15)),
];

export const archedWindow = (color) => [
    rod('M-88,-196H88M0,-196V-10', 6, color),
    rod('M-88,-136H88M-88,-76H88M-44,-196V-10M44,-196V-10M-36,-196a36,36 0 0 1 72,0', 2.8, color),
    [-54, -18, 18, 54].map((angle) => placed([0, -196], { angle }, rod('M0,-36V-90', 2.8, color))),
    casing(200, 300, 'M-86,-16V-198a86,86 0 0 1 172,0V-16Z', color),
    mirrored(rose(78, -277, 8, GOLD)),
];

export const pictureWindow = (color) => [
    rod('M-54,-250V-10M54,-250V-10M-160,-196H160', 6, color),
    [-106, 0, 106].map((x) => rod(`M${x - 52},-218l52,-22 52,22-52,22Z`, 1.4)),
    casing(340, 254, slab(0, -240, 312, 224), color),
];
