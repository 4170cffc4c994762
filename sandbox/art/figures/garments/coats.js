import { TORSO } from '../body/landmarks.js';
import { darker, GOLD, lighter } from '../drawing/color.js';
import {
    along,
    brush,
    corner,
    cornered,
    lerp,
    moved,
    reversed,
    ribbon,
    seeded,
    shape,
    SIDES,
    steps,
    times,
} from '../drawing/geometry.js';
import { fill, linear, modelled, placed } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';
import { behindArms, cloth, garment, seam, shadeOf } from './cloth.js';
import { button } from './ornaments.js';
import { sleeves } from './sleeves.js';

const EASE = 5.5;

/** The torso with room to spare, carried on to the knee (row 9). */
function coatSurface({ torso, feminine }) {
    const flare = feminine ? 24 : 3;
    return new Tube(
        ...SIDES.map((side) => {
            const rows = times(8, (t) => torso.at(t, side, EASE + Math.max(0, t - TORSO.ribs) * flare * 0.1));
            return [...rows, moved(rows[7], side * flare * 0.6, 100), moved(rows[7], side * flare, 200)];
        }),
    );
}

function frontPanel(body, fabric, side, { hem, gap, closesAt, lapels = true, buttons = [], hardware = GOLD }) {
    const surface = coatSurface(body);
    const at = (t, u) => surface.at(t, side * u);
    const neck = body.neck(side, 0.78, 2);
    const opening = [
        corner(moved(at(hem, gap + 0.1), 0, 7)),
        at(lerp(closesAt, hem, 0.5), gap + 0.02),
        at(closesAt, gap),
        at(closesAt * 0.4, gap * 0.5 + 0.22),
        corner(neck),
    ];
    const panel = shape([
        ...[0.1, 0.5].map((s) => body.shoulder(side, s, 4)),
        corner(body.shoulder(side, 1, 4)),
        ...cornered(surface.down(side, TORSO.armpit, hem)),
        ...opening,
    ]);
    const lapel = shape([
        corner(neck),
        corner(body.shoulder(side, 0.3, 5)),
        corner(at(0.25, 0.58)),
        corner(at(0.42, 0.46)),
        corner(at(0.55, 0.66)),
        at(closesAt * 0.6, gap * 0.6 + 0.36),
        corner(opening[2]),
        opening[3],
    ]);
    const pocket = Math.min(hem - 0.6, 5.3);
    return [
        cloth(panel, fabric, {
            shadows: [brush(surface.down(side * 0.85, 1.5, hem), 9), brush(surface.down(side * 0.5, 4.4, hem + 1), 6)],
            lights: [brush(surface.down(side * 0.62, 0.6, 3), 13), brush(surface.down(side * 0.66, 4.3, hem + 0.5), 9)],
            details: [
                seam(surface.down(side * 0.62, 2, hem), fabric),
                fill(
                    ribbon([at(pocket + 0.08, 0.48), at(pocket, 0.86)], () => 3),
                    shadeOf(fabric.color),
                    0.7,
                ),
                lapels && placed([side * 1.2, 2], {}, fill(lapel, shadeOf(fabric.color), 0.5)),
            ],
        }),
        lapels && cloth(lapel, { ...fabric, color: lighter(fabric.color, 0.08) }),
        buttons.map((t) => button(at(t, gap + 0.2), 2.7, hardware)),
    ];
}

/** A ruff of fur along a line. */
function fur(line, width, color) {
    const random = seeded(line.length);
    const tufts = (count, tint, opacity) =>
        times(count, () => {
            const angle = random() * 2 * Math.PI;
            const out = (reach, drop) => [Math.cos(angle) * reach * width, Math.sin(angle) * reach * width + drop];
            const root = along(line, random() * (line.length - 1));
            return fill(
                brush(
                    [out(0.15, 0), out(0.38, 1), out(0.5 + random() * 0.08, 4)].map((d) => moved(root, ...d)),
                    2,
                    3,
                ),
                tint,
                opacity,
            );
        });
    return modelled(
        { shade: shadeOf(color), depth: 4, strength: 0.6 },
        fill(
            ribbon(line, (s) => width * Math.min(1, 0.6 + 2 * Math.sin(Math.PI * s))),
            color,
        ),
        tufts(420, color, 0.8),
        tufts(110, shadeOf(color), 0.14),
        tufts(120, lighter(color, 0.7), 0.4),
    );
}

export const furCollar =
    (to, width) =>
    (body, { color }) =>
        SIDES.map((side) =>
            fur(
                [
                    body.shoulder(side, 0.42, -2),
                    ...steps(0.4, to, 3, (t) => body.torso.at(t, side * (0.66 - t * 0.08))),
                ],
                width,
                lighter(color, 0.6),
            ),
        );

/**
 * The two layers of a coat: its fronts and sleeves, and the lining that shows behind the body.
 * `hem` and `closesAt` are torso rows; `gap` is how far the fronts stand apart, as a share of the chest.
 */
export function coat(fabric, cut, ...trimmings) {
    const fronts = (body, stuff) =>
        behindArms(
            body,
            SIDES.map((side) => frontPanel(body, stuff, side, cut)),
        );
    const lining = (body, color) => {
        const surface = coatSurface(body);
        const half = (side) => [
            ...cornered([body.neck(side, 0.7, 1), body.shoulder(side, 0.3)]),
            ...cornered(surface.down(side * 0.9, 1, cut.hem)),
        ];
        return fill(
            shape([...half(-1), ...reversed(half(1))]),
            linear([
                [0, darker(color, 0.65)],
                [1, darker(color, 0.4)],
            ]),
        );
    };
    return [garment(fabric, fronts, sleeves('coat'), ...trimmings), lining];
}
