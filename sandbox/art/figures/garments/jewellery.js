import { ARM } from '../body/landmarks.js';
import { darker, GOLD, IVORY, lighter } from '../drawing/color.js';
import { along, between, corner, curve, moved, shape, steps } from '../drawing/geometry.js';
import { dot, stroke } from '../drawing/svg.js';
import { cloth } from './cloth.js';
import { beads, bow, gem, metal } from './ornaments.js';

/** The line of a chain that hangs around the neck down to the torso's row `drop`. */
function chainLine(body, drop) {
    const lowest = body.torso.at(drop, 0);
    const half = (side) => {
        const top = body.neck(side, 0.88, 0.5);
        return [top, [between(top, lowest, 0.3)[0], between(top, lowest, 0.68)[1]]];
    };
    return [...half(-1), lowest, ...half(1).reverse()];
}

const chain = (line) => [stroke(curve(line), darker(GOLD, 0.4), 1.4), stroke(curve(line), lighter(GOLD, 0.3), 0.8)];

export const pearls =
    (...drops) =>
    (body, { color }) =>
        drops.map((drop) => beads(chainLine(body, drop), 2.5, color));

export const pendant = (body, { color }) => [
    chain(chainLine(body, 0.5)),
    gem(moved(body.torso.at(0.5, 0), 0, 7), 6.5, color),
];

export function riviere(body, { color }) {
    const line = chainLine(body, 0.15);
    return [
        beads(line, 1.5, GOLD),
        steps(0.8, 3.2, 6, (t) => gem(moved(along(line, t), 0, 6 - Math.abs(t - 2)), 6 - Math.abs(t - 2) * 2.4, color)),
    ];
}

function aroundNeck(body, height) {
    const [left, right] = [-1, 1].map((side) => body.neck(side, height, -0.5));
    return [left, moved(between(left, right, 0.5), 0, 5), right];
}

export function choker(body, { color }) {
    const line = aroundNeck(body, 0.62);
    return [stroke(curve(line), darker(color, 0.2), 4.6), gem(moved(line[1], 0, 6), 4, '#e8f6ff')];
}

export function neckerchief(body, fabric) {
    const [top, bottom] = [aroundNeck(body, 0.58), aroundNeck(body, 0.9).map((p) => moved(p, 0, 2))];
    const wrap = shape([
        corner(top[0]),
        top[1],
        corner(top[2]),
        corner(bottom[2]),
        moved(bottom[1], 0, 3),
        corner(bottom[0]),
    ]);
    return [cloth(wrap, fabric), bow(moved(bottom[2], -7, 0), 1.3, fabric.color, { angle: -22 })];
}

export function necktie({ torso }, fabric) {
    const piece = (...spots) => cloth(shape(spots.map(([t, u]) => corner(torso.at(t, u)))), fabric);
    return [
        piece([0.05, -0.04], [0.05, 0.04], [3.4, 0.17], [3.7, 0], [3.4, -0.17]),
        piece([-0.14, -0.09], [-0.14, 0.09], [0.13, 0.05], [0.13, -0.05]),
    ];
}

export const bowTie = ({ torso }, { color }) => bow(torso.at(-0.1, 0), 1.35, color, { tails: false });

const aroundWrist = (body, t) => body.left.arm.across(ARM.wrist - t, 2, 0.07);

export const bangles = (body, { color }) =>
    [0.1, 0.26, 0.42].map((t, i) => [
        stroke(curve(aroundWrist(body, t)), darker(color, 0.5), 3.2),
        stroke(curve(aroundWrist(body, t)), i === 1 ? GOLD : lighter(color, 0.2), 2.2),
    ]);

export const pearlBracelet = (body, { color }) => [0.12, 0.26].map((t) => beads(aroundWrist(body, t), 2.2, color));

export function watch(body, { color }) {
    const centre = aroundWrist(body, 0.1)[3];
    return [
        stroke(curve(aroundWrist(body, 0.1).slice(1, -1)), color, 7),
        dot(centre, 6.5, metal()),
        dot(centre, 5, IVORY),
        stroke(curve([moved(centre, 0, -3.5), corner(centre), moved(centre, 2.5, 1)]), '#332233', 0.8),
    ];
}
