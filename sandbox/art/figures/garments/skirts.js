import { TORSO } from '../body/landmarks.js';
import { darker, IVORY } from '../drawing/color.js';
import {
    brush,
    cornered,
    curve,
    lerp,
    moved,
    outline,
    reversed,
    ribbon,
    seeded,
    shape,
    SIDES,
    steps,
    times,
} from '../drawing/geometry.js';
import { fill, stroke, without } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';
import { behindArms, cloth, shadeOf } from './cloth.js';

/** The point `reach` to one side of the legs' middle at height y. Hems tilt with the hips. */
const besideLegs = (side, y, reach) => [263 - (y - 500) * 0.03 + side * reach, y - side * 4];

/** Cloth that hangs over a surface in `folds` folds and ends in a rippling hem. */
export function drape(tube, fabric, { folds, sag, topSag = 5, ripple, from = 0, pleated = false, trim = false }) {
    const random = seeded(folds);
    const { end } = tube;
    const spots = steps(
        -1,
        1,
        folds * 2,
        (u, i) =>
            Math.sin((u + (i % (folds * 2) && !pleated ? ((random() - 0.5) * 0.85) / folds : 0)) * 1.2) / Math.sin(1.2),
    );
    const at = (t, u) => moved(tube.at(t, u), 0, lerp(topSag, sag, t / end) * (1 - u * u));
    const hem = spots.map((u, i) => [...moved(at(end, u), 0, i % 2 ? ripple : -ripple * 0.5).slice(0, 2), pleated]);
    const edge = shape([
        ...cornered(tube.down(-1, from, end)),
        ...hem.slice(1, -1),
        ...cornered(tube.down(1, end, from)),
        ...steps(0.66, -0.66, 4, (u) => at(from, u)),
    ]);
    const width = (tube.at(end, 1)[0] - tube.at(end, -1)[0]) / folds;
    const fall = (u, start) => steps(lerp(from, end, start), end + 0.12, 6, (t) => at(t, u));
    const wedge = (u, share) => ribbon(fall(u, random() * 0.35), (s) => width * share * s ** 0.9);
    const valleys = spots.filter((_, i) => i % 2 === 0).slice(1, -1);
    return cloth(edge, fabric, {
        shadows: valleys.map((u) => wedge(u, 0.36)),
        lights: spots.filter((_, i) => i % 2).map((u) => wedge(u - 0.15 / folds, 0.3)),
        creases: valleys.map((u) => fall(u, pleated ? 0 : 0.1 + random() * 0.5)),
        details: trim
            ? [stroke(curve(hem), IVORY, 9), stroke(curve(hem.map((p) => moved(p, 0, -8))), IVORY, 2.2, 1, '0.1 4.5')]
            : stroke(curve(hem), shadeOf(fabric.color), 3, 0.35),
    });
}

/** The surface of a skirt that leaves the hips by `swell` and ends at height `length`, `reach` to each side. */
function skirtSurface({ torso }, { length, reach, swell = 0, knee }) {
    const spread = (Math.max(0, reach - 75 - swell) * 46) / (length - 475);
    const rail = (side) => {
        const thigh = torso.at(TORSO.crotch, side, 2.8 + swell + (knee ? 0 : spread));
        const hem = besideLegs(side, length, reach);
        const middle = [
            lerp(thigh[0], hem[0], 0.5) + side * (length - 520) * (0.02 + swell * 0.0012),
            lerp(thigh[1], hem[1], 0.5),
        ];
        return [
            torso.at(TORSO.waist, side, 2),
            torso.at(TORSO.highHip, side, 2.5 + swell * 0.62),
            torso.at(TORSO.hip, side, 2.5 + swell * 0.9),
            thigh,
            ...(knee
                ? [besideLegs(side, 610, 62), besideLegs(side, 730, knee), besideLegs(side, 870, (knee + reach) * 0.46)]
                : [middle]),
            hem,
        ];
    };
    return new Tube(...SIDES.map(rail));
}

const SLIT = outline('226,600! 247,720 250,880 246,1030! 165,1030! 197,860 207,730');

/** A skirt that hangs free of the legs. */
export const fullSkirt = (cut) => (body, fabric) => {
    const { reach, folds = 7, slit } = cut;
    const drawing = drape(skirtSurface(body, cut), fabric, {
        sag: reach * 0.11,
        ripple: cut.pleated ? 1.5 : reach * 0.035,
        ...cut,
        folds,
    });
    return behindArms(body, slit ? without([SLIT], drawing) : drawing);
};

/** The inside of a skirt's back, which shows through a slit. */
export const skirtBack = (cut) => (body, color) => {
    const surface = skirtSurface(body, cut);
    return fill(surface.section(3.2, surface.end - 0.04, -6, 0), darker(color, 0.55));
};

/** A skirt of `tiers` frills, each over the next. */
export const tieredSkirt =
    ({ tiers, ...cut }) =>
    (body, fabric) => {
        const surface = skirtSurface(body, cut);
        const rowAt = (share) => {
            const y = lerp(surface.at(0, 0)[1], cut.length, share);
            return steps(0, surface.end, 100, (t) => t).find((t) => surface.at(t, 0)[1] >= y - 0.01) ?? surface.end;
        };
        const frill = (i) => {
            const [top, bottom] = [rowAt(i ? (i + 0.1) / (tiers + 0.4) : 0), rowAt((i + 1.4) / (tiers + 0.4))];
            const rails = SIDES.map((side) => steps(0, 1, 4, (k) => surface.at(lerp(top, bottom, k), side, k * k * 7)));
            return drape(new Tube(...rails), fabric, { folds: 7 + i * 2, sag: 9 + i * 2, ripple: 3.5, trim: cut.trim });
        };
        return behindArms(body, reversed(times(tiers, frill)));
    };

/** A skirt that follows the thighs, with the creases that the raised hip pulls across it. */
export const fittedSkirt = (cut) => (body, fabric) => {
    const surface = skirtSurface(body, cut);
    const pull = (t) => [surface.at(t, 0.95), surface.at(t + 0.55, 0.2), surface.at(t + 0.8, -0.6)];
    return behindArms(
        body,
        cloth(surface.section(0, surface.end, 0, 0.09), fabric, {
            shadows: [
                brush(surface.down(0.02, 2.4, surface.end + 0.4), 12),
                ...[1.3, 2.3].map((t) => brush(pull(t), 5)),
            ],
            lights: [-0.52, 0.45].map((u) => brush(surface.down(u, 0.7, surface.end), 17)),
            creases: [pull(1.3), pull(2.3).slice(0, 2)],
            details: stroke(curve(surface.across(surface.end - 0.1, 0, 0.09)), shadeOf(fabric.color), 0.7, 0.6),
        }),
    );
};
