import { darker, GOLD, lighter } from '../figures/drawing/color.js';
import { steps, times } from '../figures/drawing/geometry.js';
import { clipped, fill, glow, mirrored, placed, stroke } from '../figures/drawing/svg.js';
import { at, bead, BLUSH, cabriole, castShadow, CREAM, drum, gilt, lacquer, oval, pair } from './materials.js';
import { pillow, plush, profile, rod, SHADE, shadowOf, slab, taperedLeg, tufted } from './materials.js';

/** A seat cushion with its top in view; its front edge is at `y`. */
const cushion = (x, y, width, color, thickness = 22) => [
    plush(slab(x, y - 19, width - 3, 32, 14), lighter(color, 0.14)),
    plush(slab(x, y, width, thickness, 9), color),
    stroke(`M${x - width / 2 + 7},${y + 1}h${width - 14}`, lighter(color, 0.4), 1, 0.7),
];

const legs = (reach, height) => [
    pair(reach - 22, (side) => taperedLeg(0, -height - 8, height - 5, side * 2)),
    pair(reach, (side) => taperedLeg(0, -height, height, side * 5)),
];

/** Padded channels that fan out from behind the seat, the middle one in front. */
function scallops(count, spread, width, height, color) {
    const channel = (t) => {
        const h = height * (1 - 0.3 * t * t);
        const d = `M${-width * 0.34},0L${-width / 2},${width / 2 - h}a${width / 2},${width / 2} 0 0 1 ${width},0L${width * 0.34},0Z`;
        return placed([t * spread, -52], { angle: t * 19 }, plush(d, color, 4.5));
    };
    return steps(-1, 1, count - 1, (t) => t)
        .sort((a, b) => Math.abs(b) - Math.abs(a))
        .map(channel);
}

export const shellSofa = (color) => [
    castShadow(380),
    legs(145, 34),
    scallops(9, 142, 52, 132, color),
    glow([0, -90], 170, 20, SHADE, 0.4),
    gilt(slab(0, -40, 328, 9, 4)),
    cushion(0, -74, 344, color, 38),
    pillow(-112, -108, 54, -12, CREAM),
    pillow(114, -108, 54, 12, CREAM),
    pillow(78, -101, 42, -5, '#e6c079'),
];

export const chesterfield = (color) => [
    castShadow(400),
    pair(160, () => gilt(profile('0,-24! 12,-24! 13,-16 6,-7 7,0! 0,0!'))),
    tufted(slab(0, -166, 344, 110, 22), color, [-165, -166, 12, 5], 30),
    glow([0, -88], 170, 16, SHADE, 0.45),
    plush(slab(0, -54, 330, 33, 5), darker(color, 0.06)),
    [-74, 74].map((x) => cushion(x, -76, 148, color, 25)),
    pillow(-108, -108, 54, -14, CREAM),
    pillow(110, -108, 54, 14, BLUSH),
    pair(166, (side) => {
        const scroll = `M${-side * 20},-21V-122c0,-34 ${side * 56},-34 ${side * 56},-2c0,14 ${-side * 10},19 ${-side * 18},21V-21Z`;
        return [
            plush(`M${-side * 20},-100l${-side * 12},-44q${side * 14},-28 ${side * 50},-2Z`, lighter(color, 0.08)),
            plush(scroll, color),
            stroke(
                `M${-side * 13},-28V-121c0,-25 ${side * 42},-25 ${side * 42},-3c0,10 ${-side * 9},13 ${-side * 18},16V-28`,
                GOLD,
                2.6,
                1,
                '0.1 5',
            ),
        ];
    }),
    stroke('M-140,-28H142', GOLD, 2.6, 1, '0.1 5'),
];

export function chaiseLongue(color) {
    const back = 'M-140,-70V-140C-130,-190-60,-178-20,-146 20,-116 70,-134 110,-92V-70Z';
    const arm =
        'M-112,-52C-112,-90-126,-110-138,-132-148,-152-180,-146-176,-122-174,-110-162,-108-156,-92-152,-80-152,-66-152,-52Z';
    return [
        castShadow(340),
        pair(134, (side) => cabriole(side, -42, 42)),
        tufted(back, color, [-150, -176, 11, 7], 27),
        rod(back, 5),
        cushion(6, -74, 300, color, 30),
        pillow(-92, -108, 52, -20, CREAM),
        plush(arm, color),
        rod(arm, 4),
        bead(-158, -127, 6),
        gilt('M-154,-48H156v9Q60,-38 22,-34 0,-24-22,-34-60,-38-154,-39Z'),
    ];
}

export const shellChair = (color) => [
    castShadow(150),
    legs(48, 50),
    at(0, -8, scallops(5, 42, 42, 118, color)),
    glow([0, -94], 62, 14, SHADE, 0.4),
    gilt(slab(0, -54, 118, 7, 3)),
    cushion(0, -78, 132, color, 27),
];

export const medallionChair = (color) => [
    castShadow(110),
    pair(28, (side) => cabriole(side, -74, 60)),
    mirrored(rod('M22,-132Q24,-112 30,-98', 5)),
    gilt(oval(0, -160, 39, 46)),
    plush(oval(0, -160, 32, 39), color, 6),
    stroke(oval(0, -160, 35.5, 42.5), '#8d6224', 1.6, 0.6, '0.1 4'),
    mirrored(gilt('M0,-207q10,-12 17,-3-6,7-17,3Z')),
    bead(0, -207, 4.5),
    pair(42, (side) => cabriole(side, -72, 72)),
    cushion(0, -88, 98, color, 15),
    gilt('M-50,-77H50v9Q20,-68 10,-64 0,-59-10,-64-20,-68-50,-68Z'),
];

export const wingChair = (color) => [
    castShadow(170),
    pair(58, (side) => cabriole(side, -36, 36)),
    tufted(profile('0,-216 34,-212 56,-202! 54,-80! 0,-80!'), color, [-52, -208, 5, 7], 26),
    pair(58, (side) => [
        plush(
            `M${-side * 6},-203c${side * 34},-6 ${side * 30},40 ${side * 16},62V-100H${-side * 8}Q0,-150 ${-side * 6},-203Z`,
            color,
        ),
    ]),
    plush(slab(0, -60, 140, 28, 5), darker(color, 0.06)),
    cushion(0, -80, 108, color, 24),
    pillow(0, -112, 44, 3, CREAM),
    pair(64, (side) =>
        plush(`M${-side * 12},-33V-112c0,-24 ${side * 36},-24 ${side * 36},-2q0,10 ${-side * 12},14V-33Z`, color),
    ),
    stroke('M-70,-38H72', GOLD, 2.4, 1, '0.1 5'),
];

export const pouf = (color) => [
    castShadow(100),
    gilt(drum(-24, 41, 14)),
    plush(drum(-66, 44, 44), color),
    clipped(
        drum(-66, 44, 44),
        steps(-1.3, 1.3, 9, (t) => stroke(`M${Math.sin(t) * 44},-66v56`, darker(color, 0.35), 1.1, 0.45)),
    ),
    plush(oval(0, -67, 45, 13), lighter(color, 0.12), 3),
    times(8, (i) =>
        stroke(`M0,-68l${Math.cos(i * 0.785) * 24},${Math.sin(i * 0.785) * 6}`, darker(color, 0.3), 0.7, 0.5),
    ),
    bead(0, -68, 2.6),
];

export function bed(color) {
    const head = profile('0,-290 60,-284 104,-262 136,-256! 138,-120! 0,-120!');
    const cover = 'M-136,-138H136Q160,-104 168,-84L172,-26Q0,-16-172,-26L-168,-84Q-160,-104-136,-138Z';
    const runner = 'M-156,-108H156L168,-84 173,-24Q0,-14-173,-24L-168,-84Z';
    return [
        castShadow(360),
        pair(150, () => taperedLeg(0, -26, 26)),
        tufted(head, color, [-150, -286, 11, 9], 30),
        rod(head, 5),
        [-62, 62].map((x) => [shadowOf(slab(x, -188, 112, 56, 20)), plush(slab(x, -188, 112, 56, 20), '#fdf8f6', 5)]),
        plush(cover, '#fdf8f6', 3),
        pillow(-38, -154, 52, -7, lighter(color, 0.35)),
        pillow(38, -154, 52, 7, lighter(color, 0.35)),
        plush(slab(0, -148, 54, 26, 12), '#e6c079'),
        shadowOf(runner, 0.2),
        plush(runner, color, 5),
        fill(slab(0, -86, 326, 5, 3), lighter(color, 0.5), 0.35),
        stroke('M-170,-36Q0,-26 170,-36', GOLD, 1.6),
        steps(-140, 140, 7, (x) => glow([x, -44], 9, 30, darker(color, 0.4), 0.22)),
    ];
}

export const gardenBench = (color) => [
    castShadow(270),
    steps(-100, 100, 10, (x) => rod(`M${x},-84V${-166 + (x * x) / 360}`, 3, color)),
    rod('M-118,-80V-128Q0,-208 118,-128V-80', 6, color),
    steps(-80, 80, 4, (x) => rod(oval(x, -124, 14, 14), 2.4, color)),
    lacquer(slab(0, -68, 250, 8, 3), color),
    cushion(0, -78, 236, '#f6e6dc', 12),
    pillow(-80, -106, 44, -10, BLUSH),
    mirrored(rod('M118,-126q22,2 18,20-3,10-12,4M126,-100c-10,30 8,50-4,72q-6,22 10,26M104,-62q-6,26 2,48', 5, color)),
];
