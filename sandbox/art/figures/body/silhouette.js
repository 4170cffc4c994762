import { between, corner, cornered, moved, reversed, shape, SIDES } from '../drawing/geometry.js';
import { handOf } from './hands.js';
import { ARM, LEG, TORSO } from './landmarks.js';

/** The points around the toes, from the outer side of the foot to the inner. */
export function toes(body, side, ease = 0) {
    const { leg, toe } = body.side(side);
    const beside = (u) => moved(between(leg.at(LEG.ball + 0.55, u, ease), toe, 0.3), 0, ease);
    return [beside(-1), moved(toe, 0, ease), beside(1)];
}

/** Path data of a leg from a row down, foot included. */
export function legOutline(body, side, from, ease = 0, sag = 0.1) {
    const { leg } = body.side(side);
    return shape([
        ...leg.down(-1, from + 0.3, LEG.ball, ease),
        ...toes(body, side, ease),
        ...leg.down(1, LEG.ball, from + 0.3, ease),
        ...cornered(reversed(leg.across(from, ease, sag))),
    ]);
}

/** Path data of the neck, torso and legs as one line. */
export function trunkOutline(body) {
    const half = (side) => {
        const { neckline, leg } = body.side(side);
        return [
            ...cornered(neckline),
            ...body.torso.down(side, TORSO.armpit, TORSO.hip),
            ...leg.down(-1, LEG.crotch, LEG.ball),
            ...toes(body, side),
            ...leg.down(1, LEG.ball, LEG.crotch),
        ];
    };
    return shape([...half(-1), corner(body.crotch), ...reversed(half(1))]);
}

/** The points of an arm's outer edge, which begins on the shoulder so that the two flow into each other. */
export function armOuterEdge(body, side, to, ease = 0) {
    const lift = typeof ease === 'function' ? ease(0) : ease;
    const { arm } = body.side(side);
    const cap = moved(arm.at(0.42, -1, ease), side * 0.8, -0.6 - lift * 0.5);
    return [
        body.shoulder(side, 0.8, lift),
        body.shoulder(side, 1, lift),
        cap,
        ...arm.down(-1, Math.min(1, to - 0.2), to, ease),
    ];
}

export function armOutline(body, side) {
    const { arm } = body.side(side);
    return shape([
        ...cornered(armOuterEdge(body, side, ARM.wrist)),
        ...cornered(arm.down(1, ARM.wrist, ARM.armpit)),
        body.torso.at(0.6, side * 0.7),
    ]);
}

/** The outlines of the forearms and hands, which lie in front of whatever is worn on the hips. */
export function forearmOutlines(body) {
    return SIDES.flatMap((side) => [
        body.side(side).arm.section(ARM.biceps, ARM.wrist, 0, 0),
        ...handOf(body, side).outlines,
    ]);
}
