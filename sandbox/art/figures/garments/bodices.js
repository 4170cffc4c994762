import { ARM, TORSO } from '../body/landmarks.js';
import { darker, GOLD, IVORY } from '../drawing/color.js';
import { between, brush, corner, cornered, curve, moved, reversed, shape, SIDES, steps } from '../drawing/geometry.js';
import { stroke } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';
import { behindArms, cloth, seam, shadeOf } from './cloth.js';
import { beads, bow, button } from './ornaments.js';
import { drape } from './skirts.js';

const armhole = ({ at, shoulder }) => [corner(shoulder(0.92)), at(0.5, 0.92), corner(at(1.15, 1))];

// Half of each neckline, from the middle of the chest to the armpit.
const NECKLINES = {
    crew: (m) => [m.at(-0.05, 0), m.at(-0.17, 0.25), corner(m.shoulder(0.02)), m.shoulder(0.5), ...armhole(m)],
    scoop: (m) => [m.at(1.05, 0), m.at(0.75, 0.4), corner(m.shoulder(0.42)), m.shoulder(0.7), ...armhole(m)],
    vee: (m) => [corner(m.at(1.75, 0)), m.at(0.8, 0.29), corner(m.shoulder(0.28)), m.shoulder(0.6), ...armhole(m)],
    open: (m) => [corner(m.at(0.65, 0)), corner(m.shoulder(0)), m.shoulder(0.5), ...armhole(m)],
    square: (m) => [m.at(1.15, 0), corner(m.at(1.08, 0.58)), corner(m.shoulder(0.55)), ...armhole(m)],
    boat: (m) => [m.at(0.28, 0), m.at(0.14, 0.42), corner(m.shoulder(0.62)), ...armhole(m)],
    sweetheart: ({ at }) => [corner(at(1.7, 0)), at(1.2, 0.27), at(1.03, 0.62), corner(at(1.3, 1))],
    straight: ({ at }) => [at(1.25, 0), at(1.17, 0.6), corner(at(1.2, 1))],
    halter: ({ at, neck }) => [
        at(-0.45, 0),
        corner(neck(0.68)),
        corner(neck(0.9)),
        at(0.35, 0.56),
        at(1, 0.84),
        corner(at(1.4, 1)),
    ],
    oneShoulder: (m) =>
        m.side > 0
            ? [m.at(0.62, 0), m.at(0.15, 0.3), corner(m.shoulder(0.4)), ...armhole(m)]
            : [m.at(0.62, 0), m.at(1.05, 0.52), corner(m.at(1.3, 1))],
};

function necklineOf(body, style, side, ease) {
    return NECKLINES[style]({
        side,
        at: (t, u) => body.torso.at(t, side * u, ease),
        shoulder: (s) => body.shoulder(side, s, Math.min(ease, 0.8 + s * 1.6)),
        neck: (s) => body.neck(side, s, 1),
    });
}

function chestModelling({ torso, feminine }) {
    const bothSides = (make) => SIDES.flatMap((side) => make((t, u) => torso.at(t, side * u)));
    return {
        shadows: bothSides((at) => [
            feminine
                ? brush([at(2.45, 0.05), at(2.85, 0.5), at(2.45, 1)], 5.5)
                : brush([at(1.3, 0.95), at(2.6, 0.6), at(3.8, 0.4)], 4),
            brush([at(2.6, 0.92), at(4, 0.85), at(5.4, 0.9)], 9),
        ]),
        lights: bothSides((at) => [
            feminine
                ? brush([at(0.9, 0.6), at(1.8, 0.52), at(2.45, 0.42)], 11)
                : brush([at(0.3, 0.1), at(0.5, 0.5), at(0.4, 0.9)], 9),
            brush([at(2.9, 0.25), at(4, 0.22), at(5.2, 0.3)], 7),
        ]),
        creases: bothSides((at) => [
            [at(3.55, 1), at(3.75, 0.7), at(3.8, 0.35)],
            [at(3.95, 1), at(4.02, 0.75), at(4, 0.5)],
        ]),
    };
}

/** The body of a top or a dress, from its neckline down to the torso's row `hem`. */
export const bodice =
    (neckline, { hem = TORSO.waist + 0.1, ease = 1.8, seams = false, wrap = false } = {}) =>
    (body, fabric) => {
        const { torso } = body;
        const half = (side) => [...necklineOf(body, neckline, side, ease), ...torso.down(side, 1.7, hem, ease)];
        const [left, right] = SIDES.map(half);
        const edge = [...reversed(left.slice(1)), ...right];
        const outline = shape([...cornered(edge), ...reversed(torso.across(hem, ease, 0.14)).slice(1, -1)]);
        const details = [
            stroke(outline, shadeOf(fabric.color), 4, 0.22),
            seams && [-0.55, -0.18, 0.18, 0.55].map((u) => seam(torso.down(u, 1, hem + 0.2), fabric)),
            wrap &&
                [0, 0.35, 0.7].map((t) =>
                    seam([torso.at(1.75 + t, t * 0.7), torso.at(3 + t / 2, t - 0.5), torso.at(3.9, -1)], fabric),
                ),
        ];
        return behindArms(body, cloth(outline, fabric, { ...chestModelling(body), details }));
    };

export const straps =
    (width = 1.8) =>
    (body, { color }) =>
        SIDES.map((side) => {
            const line = curve([
                body.torso.at(1.2, side * 0.62),
                body.torso.at(0.4, side * 0.66),
                body.shoulder(side, 0.55),
            ]);
            return [stroke(line, shadeOf(color), width + 0.9), stroke(line, color, width)];
        });

/** Pearls sewn along the top of a strapless bodice. */
export const beadedEdge = (neckline) => (body) =>
    SIDES.map((side) => beads(necklineOf(body, neckline, side, 1), 1.9, IVORY));

export const buttons =
    (from, to, count, color = IVORY) =>
    ({ torso }, fabric) => [
        [-0.07, 0.07].map((u) => seam(torso.down(u, from - 0.2, to + 0.25), fabric)),
        steps(from, to, count - 1, (t) => button(torso.at(t, 0), 1.9, color)),
    ];

export const rollNeck = (body, fabric) => {
    const [left, right] = SIDES.map((side) => [
        body.neck(side, 0.58, 2),
        body.neck(side, 0.8, 2.5),
        body.shoulder(side, 0.12, 1),
    ]);
    const sagging = (i, sag) => moved(between(left[i], right[i], 0.5), 0, sag);
    const edge = shape([...cornered(left), body.torso.at(0.05, 0), ...cornered(reversed(right)), sagging(0, 7)]);
    return cloth(edge, fabric, { creases: [[left[1], sagging(1, 10), right[1]]] });
};

/** A shirt's collar, pointed or round, which meets at the torso's row `meet`. */
export const collar =
    ({ round = false, meet = 0.1 } = {}) =>
    (body, fabric) =>
        SIDES.map((side) => {
            const at = (t, u) => body.torso.at(t, side * u);
            const tip = round ? [at(0.15, 0.5), at(0.5, 0.24)] : [corner(at(0.3 + meet * 0.2, 0.27 + meet * 0.15))];
            const leaf = [
                corner(body.neck(side, 0.68, 1)),
                corner(body.shoulder(side, 0.22, 2)),
                ...tip,
                corner(at(meet, 0)),
                at(-0.25, 0.2),
            ];
            return cloth(shape(leaf), { ...fabric, print: undefined });
        });

/** A band around the torso: a waistband, a sash or a belt. */
export const band =
    (from, to, ease = 3) =>
    (body, fabric) =>
        behindArms(
            body,
            cloth(body.torso.section(from, to, ease, 0.1), fabric, {
                lights: [brush(body.torso.down(-0.3, from - 0.4, to + 0.4), 16)],
            }),
        );

export const bowAt =
    (t, u, scale) =>
    ({ torso }, { color }) =>
        bow(torso.at(t, u), scale, color);

export const buckle =
    (t) =>
    ({ torso }) => {
        const frame = shape(
            [
                [-6, -5.5],
                [6, -5.5],
                [6, 5.5],
                [-6, 5.5],
            ].map(([x, y]) => moved(torso.at(t, 0), x, y)),
        );
        return [stroke(frame, darker(GOLD, 0.5), 3.2), stroke(frame, GOLD, 2.2)];
    };

/** A frill around the shoulders and both arms. */
export const flounce = (body, fabric) => {
    const rail = (side) => [0.6, 1.1, 1.7].map((t, i) => body.side(side).arm.at(t, -1, 2 + i * 2.5));
    const [left, right] = SIDES.map(rail);
    const dip = between(left[0], right[0], 0.5);
    const sag = body.torso.at(ARM.armpit - 0.15, 0)[1] - dip[1];
    return drape(new Tube(left, right), fabric, { folds: 9, sag: sag + 4, topSag: sag, ripple: 3 });
};
