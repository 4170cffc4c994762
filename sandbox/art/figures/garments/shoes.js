import { LEG } from '../body/landmarks.js';
import { legOutline, toes } from '../body/silhouette.js';
import { darker, GOLD, IVORY, lighter, WHITE } from '../drawing/color.js';
import { brush, corner, cornered, curve, moved, reversed, ribbon, shape, SIDES, steps } from '../drawing/geometry.js';
import { fill, stroke, translucent, without } from '../drawing/svg.js';
import { cloth, seam, shadeOf } from './cloth.js';
import { bow, button, gem } from './ornaments.js';

const EASE = 1.3;

/** Makes a piece from a drawing of one foot. */
const pair = (draw) => (body, fabric) => SIDES.map((side) => draw({ body, side, ...body.side(side) }, fabric));

const toeBox = ({ body, side }, point) => toes(body, side, EASE).map((p, i) => (i === 1 ? moved(p, 0, point) : p));

const soleLine = (foot, point) => [
    foot.leg.at(LEG.ball + 0.1, -1, 0.5),
    ...toeBox(foot, point),
    foot.leg.at(LEG.ball + 0.1, 1, 0.5),
];

const sole = (foot, point, color, width = 2.6) =>
    stroke(curve(soleLine(foot, point).map((p) => moved(p, 0, 1.2))), color, width);

const shine = ({ leg }, from) => fill(brush(leg.down(-0.15, from, LEG.ball + 0.7), 2.4), WHITE, 0.35);

/** The heel shows behind the inner side of each foot, since the feet are turned out. */
export const heels = pair(({ body, side, leg, toe }, { color }) => {
    const top = leg.at(LEG.instep - 0.55, 0.45);
    const spike = ribbon(
        [top, moved(top, -side * 4, 14), moved(top, -side * 4, 34), [top[0] - side * 4, toe[1] - 13]],
        (s) => 2.4 + 13 * Math.sin(Math.PI * Math.min(1, s * 1.5 + 0.12)) * (1 - s) ** 2,
        14,
    );
    return without([legOutline(body, side, LEG.calf)], fill(spike, darker(color, 0.35)));
});

export const pumps = ({ point = 8, vamp = 10 } = {}) =>
    pair((foot, fabric) => {
        const { leg } = foot;
        const upper = shape([
            corner(leg.at(8.7, -1, 0.4)),
            ...leg.down(-1, 9, LEG.ball, EASE),
            ...toeBox(foot, point),
            ...leg.down(1, LEG.ball, 9, EASE),
            corner(leg.at(8.7, 1, 0.4)),
            leg.at(vamp - 0.5, 0.88),
            leg.at(vamp - 0.05, 0.55),
            leg.at(vamp + 0.08, 0),
            leg.at(vamp - 0.05, -0.55),
            leg.at(vamp - 0.5, -0.88),
        ]);
        return [
            sole(foot, point, darker(fabric.color, 0.8), 2),
            cloth(upper, fabric, { details: shine(foot, vamp + 0.2) }),
        ];
    });

const strap = (line, color, width) => [
    stroke(curve(line), shadeOf(color), width + 1),
    stroke(curve(line), color, width),
];

export const ankleStraps = pair(({ leg }, { color }) => [
    strap(leg.across(LEG.ankle, 0.3, 0.08), color, 2.8),
    button(leg.at(LEG.ankle + 0.04, -0.6), 1.7, GOLD),
]);

export const sandals = ({ laced = false } = {}) =>
    pair((foot, { color }) => {
        const { leg } = foot;
        const crossing = (from, to) =>
            SIDES.map((u) => strap([leg.at(from, u), leg.at((from + to) / 2 + 0.04, 0), leg.at(to, -u)], color, 1.7));
        return [
            without([legOutline(foot.body, foot.side, LEG.calf)], sole(foot, -2, darker(color, 0.25), 4.5)),
            crossing(8.9, 9.8),
            laced && [crossing(7.6, 8), crossing(7.2, 7.6)],
            strap(leg.across(LEG.ball, 0.3, -0.08), color, 4.5),
        ];
    });

export const toeBows = pair(({ leg }, { color }) =>
    bow(leg.at(LEG.ball + 0.15, 0), 0.72, lighter(color, 0.3), { tails: false }),
);

export const toeJewels = pair(({ leg }) => gem(leg.at(LEG.ball + 0.25, 0), 5, '#cfeeff'));

function laces({ leg }, from, to, color) {
    const zigzag = steps(from, to, 4, (t) =>
        SIDES.map((u) => curve([leg.at(t, u * 0.4), leg.at(t + (to - from) / 4, -u * 0.4)])),
    );
    return stroke(zigzag.flat().join(''), color, 1.1);
}

/** A closed shoe or boot that reaches up to the leg's row `top`. */
export const boots = ({ top, point = 5, laced, rubber = false }) =>
    pair((foot, fabric) => {
        const { leg } = foot;
        const upper = shape([
            ...leg.down(-1, top + 0.3, LEG.ball, EASE),
            ...toeBox(foot, point),
            ...leg.down(1, LEG.ball, top + 0.3, EASE),
            ...cornered(reversed(leg.across(top, EASE, 0.12))),
        ]);
        return [
            cloth(upper, fabric, {
                lights: [brush(leg.down(foot.side * 0.2, top, 8.8), 7)],
                creases: [leg.across(8.1, 0, 0.12), leg.across(8.4, 0, 0.15)],
                details: [
                    seam(leg.across(top + 0.16, EASE, 0.12), fabric),
                    seam(leg.across(LEG.ball + 0.05, EASE, -0.2), fabric),
                    laced ? laces(foot, Math.max(top + 0.2, 7.6), 9.4, laced) : shine(foot, 9.2),
                ],
            }),
            rubber
                ? [sole(foot, point - 1, '#9c8f98', 5), sole(foot, point - 1, IVORY, 3.8)]
                : sole(foot, point, '#2a1a20'),
        ];
    });

/** Stockings from the leg's row `top`, through which the skin shows by `opacity`. */
export const stockings = (top, opacity) =>
    pair(({ body, side, leg }, fabric) => [
        translucent(
            opacity,
            cloth(
                legOutline(body, side, top, 0.5),
                { color: fabric.color },
                { lights: [brush(leg.down(side * 0.2, top, 9), 10)] },
            ),
        ),
        fabric.print && fill(legOutline(body, side, top, 0.5), fabric.print(fabric.color)),
        cloth(leg.section(top, top + 0.2, 0.8), { color: fabric.color }),
    ]);
