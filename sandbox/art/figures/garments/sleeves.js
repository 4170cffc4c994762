import { ARM } from '../body/landmarks.js';
import { armOuterEdge } from '../body/silhouette.js';
import { brush, clamp, cornered, shape, SIDES } from '../drawing/geometry.js';
import { cloth, seam } from './cloth.js';

const swell = (t, from, to) => Math.sin(Math.PI * clamp((t - from) / (to - from), 0, 1));

// Where each sleeve ends on the arm, and the room it leaves on the way.
const SLEEVES = {
    cap: { end: 1.15, ease: () => 2.5 },
    short: { end: 1.9, ease: (t) => 2 + t * 0.6 },
    puff: { end: 1.8, ease: (t) => 1.5 + 8 * swell(t, -0.25, 1.75) ** 0.7, cuff: 0.18, gathered: true },
    elbow: { end: 3.8, ease: () => 2.2, cuff: 0.4 },
    long: { end: ARM.wrist - 0.1, ease: () => 2, cuff: 0.45 },
    bishop: {
        end: ARM.wrist - 0.1,
        ease: (t) => 2 + 5 * swell(Math.max(0, t - 2) ** 2, 0, 12.6),
        cuff: 0.4,
        gathered: true,
    },
    bell: { end: ARM.wrist - 0.3, ease: (t) => 2 + Math.max(0, t - 4) ** 3 * 2.2, gathered: true },
    coat: { end: ARM.wrist - 0.05, ease: (t) => 3.8 + swell(t, 2.5, 7) * 2.5, cuff: 0.5 },
};

function drawSleeve(body, fabric, side, { end, ease, cuff, gathered }) {
    const { arm } = body.side(side);
    const outline = shape([
        ...cornered(armOuterEdge(body, side, end, ease)),
        arm.at(end + 0.08, 0),
        ...cornered(arm.down(1, end, ARM.armpit, (t) => ease(t) * clamp(t - 0.9, 0, 1))),
        body.torso.at(0.5, side * 0.86),
    ]);
    const crease = (t, rise) => [arm.at(t, 1, 3), arm.at(t + rise * 0.6, 0.3), arm.at(t + rise, -0.5)];
    const gathers = gathered ? [-0.7, 0, 0.7].map((u) => arm.down(u, end * 0.55, end - 0.2, ease)) : [];
    return cloth(outline, fabric, {
        lights: [brush(arm.down(side * 0.2, 0.1, Math.min(end, 2.9)), 9), brush(arm.down(side * 0.2, 3.2, 5.8), 6)],
        shadows: [brush(crease(ARM.elbow, 0), 6), ...gathers.map((line) => brush(line, 3))],
        creases: [crease(2.9, -0.25), crease(3.1, 0.3), crease(1.2, -0.35), ...gathers],
        details: cuff && seam(arm.across(end - cuff, ease, 0.08), fabric),
    });
}

export const sleeves = (style) => (body, fabric) => SIDES.map((side) => drawSleeve(body, fabric, side, SLEEVES[style]));
