import { mix } from '../drawing/color.js';
import { brush, curve, moved, SIDES } from '../drawing/geometry.js';
import { blurred, clipped, fill, glow, join, modelled, stroke } from '../drawing/svg.js';
import { drawHead } from '../face/head.js';
import { handOf } from './hands.js';
import { ARM, LEG, TORSO } from './landmarks.js';
import { armOutline, trunkOutline } from './silhouette.js';

const tone = (name, base, shade, light) => ({
    name,
    base,
    shade,
    light,
    line: mix(shade, '#4a1c1c', 0.42),
    blush: mix(base, '#e8506a', 0.5),
});

export const SKIN_TONES = [
    tone('Porcelain', '#fbdfd0', '#d9998a', '#fff5ee'),
    tone('Peach', '#f6cdb0', '#cf8a6e', '#ffebdb'),
    tone('Honey', '#e9b68c', '#b9744f', '#fcdcbb'),
    tone('Caramel', '#cf9568', '#995836', '#eebf96'),
    tone('Bronze', '#a96e48', '#733e25', '#d39c72'),
    tone('Espresso', '#7c4a31', '#4c2618', '#ad7756'),
];

/** The bits of the six pictures that a body is served in. The lady's left is the viewer's right. */
export const BODY_PARTS = { head: 1, body: 2, leftArm: 4, rightArm: 8, leftLeg: 16, rightLeg: 32 };

// Neighbouring regions overlap, so the parts join without a seam in whatever order they are stacked.
const REGIONS = {
    [BODY_PARTS.head]: 'M0,0H512V208H0Z',
    [BODY_PARTS.body]: 'M180,204H340V544H180Z',
    [BODY_PARTS.leftArm]: 'M336,204H512V600H336Z',
    [BODY_PARTS.rightArm]: 'M0,204H184V600H0Z',
    [BODY_PARTS.leftLeg]: 'M256,540H340V596H512V1024H256Z',
    [BODY_PARTS.rightLeg]: 'M180,540H260V1024H0V596H180Z',
};

function chestShading({ torso, feminine }, skin, side) {
    const at = (t, u) => torso.at(t, side * u);
    if (feminine) {
        return [
            fill(brush([at(1.5, 0.06), at(2.3, 0.18), at(2.72, 0.55), at(2.3, 0.98)], 7), skin.shade, 0.55),
            glow(moved(at(1.8, 0.52), -3, 0), 20, 20, skin.light, 0.6),
            fill(brush([at(5.3, 0.7), at(6.2, 0.38), at(6.9, 0.04)], 5), skin.shade, 0.35),
        ];
    }
    return [
        fill(brush([at(0.6, 0.02), at(1.9, 0.06), at(2.3, 0.45), at(1.7, 0.95)], 7), skin.shade, 0.65),
        glow(at(1.2, 0.48), 28, 22, skin.light, 0.55),
        fill(brush([at(2.7, 0.48), at(3.8, 0.5), at(5.2, 0.36)], 6), skin.shade, 0.4),
        fill(brush([at(2.4, 0), at(3.4, 0), at(4.4, 0)], 4), skin.shade, 0.3),
        [3.05, 3.55].map((t) => fill(brush([at(t, 0), at(t + 0.04, 0.22), at(t, 0.45)], 4), skin.shade, 0.3)),
    ];
}

function limbShading(body, skin, side) {
    const { arm, leg } = body.side(side);
    const lit = side * 0.22;
    return [
        fill(brush(leg.down(lit, 0.6, 3.6), 15), skin.light, 0.55),
        fill(brush(leg.down(lit, 4.8, 9.6), 7), skin.light, 0.65),
        fill(brush(leg.down(1, 0.9, 4), 9), skin.shade, 0.5),
        fill(brush(leg.down(-side * 0.85, 0, 9), 9), skin.shade, 0.12),
        fill(brush(body.torso.down(side * 0.9, 1, 5.5), 14), skin.shade, 0.4),
        glow(leg.at(LEG.knee, 0), 17, 20, skin.blush, 0.25),
        glow(leg.at(LEG.knee - 0.3, lit), 8, 12, skin.light, 0.8),
        fill(brush([leg.at(4.1, -0.55), leg.at(4.75, 0), leg.at(4.2, 0.55)], 4), skin.shade, 0.5),
        fill(brush(arm.down(lit, 0.3, 2.8), 7), skin.light, 0.55),
        fill(brush(arm.down(lit, 3.4, 6), 5), skin.light, 0.5),
        glow(arm.at(0.55, -0.2), 11, 12, skin.light, 0.6),
        fill(
            brush([body.neck(side, 0.4, -4), body.neck(side, 0.8, -9), body.torso.at(0, side * 0.06)], 3),
            skin.shade,
            0.4,
        ),
    ];
}

function contourLines(body, skin, side) {
    const { torso } = body;
    const { arm, leg } = body.side(side);
    const collarbone = [torso.at(0.04, side * 0.1), torso.at(-0.04, side * 0.35), torso.at(-0.05, side * 0.74)];
    const toeLine = (u) => brush([leg.at(LEG.ball + 0.15, u), leg.at(LEG.ball + 0.68, u * 0.85)], 0.9);
    return [
        fill(brush(collarbone, 1.8), skin.shade, 0.55),
        fill(
            brush(
                collarbone.map((p) => moved(p, 0, -2.2)),
                2.2,
            ),
            skin.light,
            0.6,
        ),
        fill(
            brush([moved(arm.at(ARM.armpit, 1), side * 1, -11), arm.at(ARM.armpit, 1), torso.at(1.7, side)], 1.4),
            skin.line,
            0.6,
        ),
        [-0.5, -0.1, 0.35].map((u) => fill(toeLine(u), skin.line, 0.5)),
    ];
}

function drawHand(body, skin, side) {
    const { outlines, creases, nails } = handOf(body, side);
    const { arm } = body.side(side);
    const wrist = arm.section(ARM.wrist - 1.2, ARM.wrist, 0, 0);
    return [
        outlines.map((d) => stroke(d, skin.line, 1.3, 0.8)),
        clipped(
            [...outlines, arm.section(ARM.wrist - 0.3, ARM.wrist, 0, 0)],
            modelled(
                { shade: skin.shade, depth: 5, strength: 0.85 },
                [wrist, ...outlines].map((d) => fill(d, skin.base)),
            ),
        ),
        creases.map((d) => stroke(d, skin.line, 0.55, 0.6)),
        body.feminine && nails.map((d) => fill(d, mix(skin.light, '#ee8296', 0.55))),
    ];
}

function drawTrunkAndLimbs(body, skin) {
    const outlines = [trunkOutline(body), ...SIDES.map((side) => armOutline(body, side))];
    const navel = body.torso.at(TORSO.waist + 0.6, 0.02);
    const underChin = body.onHead(fill('M-30,30L-20,58Q2,80 26,62L30,30Z', skin.shade, 0.85));
    return [
        outlines.map((d) => stroke(d, skin.line, 1.4, 0.85)),
        modelled(
            { shade: skin.shade, depth: 7, strength: 1 },
            outlines.map((d) => fill(d, skin.base)),
        ),
        clipped(
            outlines,
            blurred(
                2.4,
                underChin,
                glow(moved(navel, -4, 8), 26, 46, skin.light, 0.4),
                glow(body.torso.at(0.55, -0.1), 42, 20, skin.light, 0.45),
                SIDES.map((side) => [chestShading(body, skin, side), limbShading(body, skin, side)]),
            ),
        ),
        fill(brush([moved(navel, 0, -4), moved(navel, 0.5, 4)], 2.6), skin.shade),
        stroke(curve([body.crotch, moved(body.crotch, 0, 6)]), skin.line, 0.8, 0.6),
        SIDES.map((side) => contourLines(body, skin, side)),
    ];
}

/** The bare figure, a smooth mannequin with a blank face: all of it, or the one part whose bit is given. */
export function drawBody(body, skin, part) {
    const shows = (bits) => !part || part & bits;
    const drawing = join(
        drawTrunkAndLimbs(body, skin),
        shows(BODY_PARTS.rightArm | BODY_PARTS.body) && drawHand(body, skin, -1),
        shows(BODY_PARTS.leftArm | BODY_PARTS.body) && drawHand(body, skin, 1),
        shows(BODY_PARTS.head) && body.onHead(drawHead(body, skin)),
    );
    return part ? clipped(REGIONS[part], drawing) : drawing;
}
