import { handOf } from '../body/hands.js';
import { ARM } from '../body/landmarks.js';
import { darker, GOLD } from '../drawing/color.js';
import { brush, curve, moved, outline, points, SIDES } from '../drawing/geometry.js';
import { placed, stroke, without } from '../drawing/svg.js';
import { cloth, seam, shadeOf, stitches } from './cloth.js';
import { beads, blossom, bow, button, leaf } from './ornaments.js';

/** Gloves that reach up to the arm's row `top`. */
export const gloves = (top) => (body, fabric) =>
    SIDES.map((side) => {
        const { arm } = body.side(side);
        const { outlines, creases } = handOf(body, side);
        return cloth([arm.section(top, ARM.wrist, 0.7), ...outlines], fabric, {
            lights: [brush(arm.down(side * 0.2, top, ARM.wrist + 0.8), 5)],
            creases: [arm.across(ARM.wrist - 0.15), arm.across(ARM.wrist - 0.4)],
            details: creases.map((d) => stroke(d, shadeOf(fabric.color), 0.6)),
        });
    });

/** Makes a piece from a drawing whose origin lies in the fingers of the hanging hand. */
const carried = (draw) => (body, fabric) => {
    const drawing = placed(moved(body.left.arm.at(ARM.wrist, 0), -6, 40), {}, draw(fabric));
    return body.absent ? drawing : without(handOf(body, -1).outlines, drawing);
};

function handle(reach, drop, color) {
    const line = curve([
        [-reach, drop],
        [-reach * 0.7, drop * 0.3],
        [0, 0],
        [reach * 0.7, drop * 0.3],
        [reach, drop],
    ]);
    return [stroke(line, darker(color, 0.6), 3.6), stroke(line, color, 2.2)];
}

const sheenOf = (text) => [brush(points(text), 14)];

export const handbag = carried((fabric) => [
    handle(17, 42, fabric.color),
    cloth(outline('-30,40! 30,40! 38,88 33,94 -33,94 -38,88'), fabric, { lights: sheenOf('-20,44 -24,92') }),
    cloth(outline('-30,39! 30,39! 32,62 0,70 -32,62'), fabric, {
        details: stitches(points('-29,60 0,66.5 29,60'), GOLD),
    }),
    button([0, 68], 4.4, GOLD),
]);

export const chainBag = carried((fabric) => [
    beads(points('-24,58 -12,18 0,0 12,18 24,58'), 1.5, GOLD),
    cloth(outline('-28,56 28,56 32,61 32,91 28,96 -28,96 -32,91 -32,61'), fabric, {
        lights: sheenOf('-18,56 -18,96'),
        details: seam(points('-32,78 0,83 32,78'), fabric),
    }),
    button([0, 82], 4, GOLD),
]);

export const tote = carried((fabric) => [
    handle(16, 46, '#8a5a3a'),
    cloth(outline('-40,42! 0,44 40,42! 34,108 28,114 -28,114 -34,108'), fabric, { shadows: sheenOf('24,46 20,112') }),
    bow([16, 48], 0.9, '#f6a9c0'),
]);

export const roundBag = carried((fabric) => [
    beads(points('-15,44 -12,14 0,0 12,14 15,44'), 2.4, '#fbf5ee'),
    cloth(outline('0,38 20,46 28,66 20,86 0,94 -20,86 -28,66 -20,46'), fabric, {
        lights: sheenOf('-20,70 -14,52 4,44'),
        details: stitches(points('0,43 16,50 23,66 16,82 0,89 -16,82 -23,66 -16,50 0,43'), GOLD),
    }),
    button([0, 40], 3.4, GOLD),
]);

export const bouquet = carried(({ color }) => [
    stroke('M6,-16L-6,40M3,-17L2,40M9,-14L-14,38', '#5a8a5c', 2),
    [20, 60, 100, 140, 180, 215, -20].map((angle) => placed([-6, 52], { angle, scale: 2.7 }, leaf('#6fa37a'))),
    points('-24,44 12,44 -6,38 -20,64 8,65 -6,74 -6,55').map((at, i) =>
        placed(at, { scale: 1.3, angle: i * 30 }, blossom(i % 3 === 2 ? '#fff6ee' : color)),
    ),
]);
