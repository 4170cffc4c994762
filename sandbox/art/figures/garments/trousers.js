import { LEG, TORSO } from '../body/landmarks.js';
import { GOLD } from '../drawing/color.js';
import { brush, clamp, corner, cornered, distance, lerp, moved, reversed, shape, SIDES } from '../drawing/geometry.js';
import { behindArms, cloth, seam, stitches } from './cloth.js';
import { button } from './ornaments.js';

const CLOSE = 2.6;

/** The room that makes a trouser leg `knee` wide at the knee and `hem` wide at its end, and never tighter than skin. */
function easeFor(leg, { end, knee = 0, hem = 0 }) {
    const widthAt = (t) => distance(leg.at(t, -1), leg.at(t, 1));
    const heightAt = (t) => leg.at(t, 0)[1];
    const share = (t, from, to) => (heightAt(t) - heightAt(from)) / (heightAt(to) - heightAt(from));
    return (t) => {
        const wanted =
            t < LEG.knee
                ? lerp(widthAt(LEG.crotch) + 2 * CLOSE, knee, clamp(share(t, LEG.crotch, LEG.knee), 0, 1))
                : lerp(knee, hem, share(t, LEG.knee, end));
        return Math.max(CLOSE, (wanted - widthAt(t)) / 2);
    };
}

function trouserLeg(body, side, cut) {
    const { torso } = body;
    const { leg } = body.side(side);
    const { end, rise } = cut;
    const ease = easeFor(leg, cut);
    const inseam = [...leg.down(1, end, LEG.crotch + 0.3, ease), moved(body.crotch, 0, 4)];
    const fold = (t, drop) => [leg.at(t, 1, ease), leg.at(t + drop * 0.7, 0.1), leg.at(t + drop, -0.7, ease)];
    const folds = [fold(1.1, -0.45).slice(0, 2), fold(3.9, -0.5), fold(4.5, 0.7).slice(0, 2), fold(7.3, 0.35)];
    return {
        inseam,
        folds,
        ease,
        outline: shape([
            corner(torso.at(rise + 0.1, -side * 0.1)),
            corner(torso.at(rise, side, CLOSE)),
            ...torso.down(side, rise + 0.3, TORSO.hip, CLOSE),
            ...leg.down(-1, LEG.crotch, end, ease).slice(0, -1),
            corner(leg.at(end, -1, ease)),
            moved(leg.at(end, 0), 0, 4),
            ...cornered(inseam),
            corner(moved(body.crotch, -side * 4, -4)),
        ]),
    };
}

/** Trousers or shorts from the torso's row `rise` to the leg's row `end`: jeans are stitched, the others pressed. */
export const trousers =
    ({ rise = TORSO.waist + 0.1, end = LEG.ankle, jeans = false, plain = false, ...widths } = {}) =>
    (body, fabric) => {
        const { torso } = body;
        const legs = SIDES.map((side) => ({
            side,
            leg: body.side(side).leg,
            ...trouserLeg(body, side, { rise, end, ...widths }),
        }));
        const sewn = (line) => [
            seam(line, fabric),
            jeans &&
                stitches(
                    line.map((p) => moved(p, 0.9, 1.4)),
                    '#e8b866',
                ),
        ];
        const details = [
            sewn(torso.across(rise + 0.24, CLOSE)),
            sewn([torso.at(rise + 0.3, 0), torso.at(6, 0), moved(body.crotch, 0, 4)]),
            button(torso.at(rise + 0.22, 0), 2.2, GOLD),
            legs.map(({ side, leg, inseam, ease }) => [
                seam(inseam, fabric),
                sewn([
                    torso.at(rise + 0.3, side * 0.55),
                    torso.at(rise + 0.85, side * 0.68),
                    torso.at(rise + 1, side, CLOSE),
                ]),
                sewn(leg.across(end - 0.14, ease, 0.05)),
                !jeans && seam(leg.down(0, 0.8, end), fabric),
            ]),
        ];
        return behindArms(
            body,
            cloth(
                legs.map(({ outline }) => outline),
                fabric,
                {
                    shadows: legs.flatMap(({ inseam, folds }) => [
                        brush(reversed(inseam), 9),
                        ...folds.map((line) => brush(line, 3)),
                    ]),
                    lights: legs.flatMap(({ side, leg }) => [
                        brush(leg.down(side * 0.2, 0, 4.2), 20),
                        brush(leg.down(side * 0.2, 4.4, 8.6), 11),
                    ]),
                    creases: legs.flatMap(({ folds }) => folds),
                    details: !plain && details,
                },
            ),
        );
    };

/** Briefs from the torso's row `rise`, cut up to the row `leg` at the sides. */
export const briefs =
    ({ rise = 5.15, leg = 5.75 } = {}) =>
    (body, fabric) => {
        const { torso } = body;
        const half = (side) => [
            ...cornered(torso.down(side, rise, leg, 1)),
            torso.at(lerp(leg, 7, 0.33), side * 0.52),
            corner(moved(body.crotch, side * 8, 4)),
        ];
        const edge = shape([...half(-1), ...reversed(half(1)), ...reversed(torso.across(rise, 1, 0.2)).slice(1, -1)]);
        return behindArms(body, cloth(edge, fabric, { details: seam(torso.across(rise + 0.1, 1, 0.2), fabric) }));
    };
