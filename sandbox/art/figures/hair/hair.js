import { seeded } from '../drawing/geometry.js';
import { blurred, clipped, fill, join, placed, translucent } from '../drawing/svg.js';
import { faceOutline } from '../face/head.js';
import { hairPaints } from './lock.js';

function drawLocks(locks, paints) {
    const random = seeded(locks.length);
    return join(locks.flat().map((lock) => lock.draw(paints, random)));
}

/** The hair in front of the body, with the shadow that it casts on the face. */
export function drawFrontHair(body, { front }, color) {
    const shadow = front
        .flat()
        .flatMap((lock) => lock.outlines)
        .map((d) => fill(d, '#5a2418'));
    return join(
        clipped(faceOutline(body), placed([0.5, 2.2], {}, translucent(0.38, blurred(1.8, shadow)))),
        drawLocks(front, hairPaints(color, false)),
    );
}

export const drawBackHair = ({ back }, color) => drawLocks(back, hairPaints(color, true));
