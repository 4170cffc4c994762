// Only the eye on the right is described; the other is its mirror image, but for the catchlights.

import { darker, INK, lighter, mix, WHITE } from '../drawing/color.js';
import {
    along,
    brush,
    cornered,
    curve,
    moved,
    points,
    reversed,
    ribbon,
    shape,
    SIDES,
    steps,
} from '../drawing/geometry.js';
import {
    blurred,
    clipped,
    dot,
    fill,
    flipped,
    glow,
    join,
    linear,
    mirrored,
    radial,
    stroke,
    transformed,
} from '../drawing/svg.js';

const eye = (name, upper, lower, iris) => ({ name, upper: points(upper), lower: points(lower), iris });

export const LADY_EYES = [
    eye('Almond', '9,2.6 12.6,-2.3 19.5,-4.7 26.5,-3.7 31.5,-0.8', '9,2.6 14,3.1 20.5,3.7 27,2.4 31.5,-0.8', 5.5),
    eye('Doe', '9,2.6 12.2,-2.7 19.5,-5.2 26.5,-3.8 31,0.2', '9,2.6 13.5,3.5 20,4.3 26.5,3.2 31,0.2', 5.9),
    eye('Feline', '9,3.2 13,-1.6 20,-4.4 27,-4.4 32,-2.8', '9,3.2 14,3.7 21,4.1 27.5,1.9 32,-2.8', 5.3),
    eye('Dreamy', '9,2.2 12.5,-1.9 19.5,-3.8 26.5,-2.8 31.5,0.4', '9,2.2 14,3.3 20.5,3.9 27,3 31.5,0.4', 5.5),
    eye('Bright', '9.4,2 12.6,-3 19,-5.3 26,-4.5 31,-1.6', '9.4,2 13.6,2.9 20,3.4 26.6,2 31,-1.6', 5.6),
];

export const BOY_EYES = [
    eye('Steady', '9.5,1.6 13,-2 19,-3.6 25,-2.8 29.5,0.4', '9.5,1.6 14,2.6 19.5,3.4 25,2.7 29.5,0.4', 4.5),
    eye('Warm', '9.5,1.6 12.6,-2.6 19,-4.4 25,-3 29,1.2', '9.5,1.6 14,3 19.5,3.8 25,3.2 29,1.2', 4.7),
    eye('Keen', '9.5,2 13,-1.2 19,-2.8 25,-2.8 30,-0.8', '9.5,2 14,2.6 19.5,3 25,2 30,-0.8', 4.4),
    eye('Smiling', '9.5,1.8 13,-2.2 19,-3.8 25,-2.6 29.5,1.2', '9.5,1.8 14,2 19.5,2.3 25,2.1 29.5,1.2', 4.5),
];

const SOCKET = '#5a2820';

/** Size 2 grows the eye, and all that is drawn on it, about its inner corner. */
const sized = (size, ...content) =>
    size > 1 ? transformed('translate(13 1) scale(1.09 1.15) translate(-13 -1)', content) : join(content);

/** The upper lid's line, raised by `height` at its middle. */
const raised = ({ upper }, height) =>
    upper.map((p, i) => moved(p, (i - 1.5) * 0.1 * height, -height * [0.45, 0.9, 1, 1, 0.75][i]));

function drawIris({ iris }, color, side) {
    const centre = [19.5, -1];
    const fibres = steps(0, 2 * Math.PI, 22, (angle) =>
        curve(
            [0.5, 0.84].map((reach) => moved(centre, Math.cos(angle) * iris * reach, Math.sin(angle) * iris * reach)),
        ),
    );
    return [
        dot(
            centre,
            iris,
            radial([
                [0.3, darker(color, 0.3)],
                [0.7, mix(color, '#808080', 0.12)],
                [0.88, darker(color, 0.55)],
                [1, INK],
            ]),
        ),
        stroke(fibres.join(''), lighter(color, 0.5), 0.22, 0.4),
        glow(moved(centre, side * 0.6, iris * 0.55), iris * 0.7, iris * 0.38, lighter(color, 0.55), 0.75),
        dot(centre, iris * 0.42, '#0d070b'),
    ];
}

function drawEye(style, color, side, feminine) {
    const { upper, lower } = style;
    const opening = shape([...cornered(upper), ...reversed(lower).slice(1, -1)]);
    const liner = feminine
        ? ribbon([...raised(style, 0.5), moved(upper[4], 3.8, -2.6)], (s) => 0.3 + 2.1 * Math.sin(Math.PI * s ** 1.5))
        : brush([...raised(style, 0.3), moved(upper[4], 1.2, 0.6)], 1.7);
    return [
        fill(
            shape([...cornered(upper), ...reversed(raised(style, 3.8))]),
            linear([
                [0, SOCKET, 0.2],
                [1, SOCKET, 0.04],
            ]),
        ),
        fill(brush(raised(style, feminine ? 3.8 : 2.6), 0.8), SOCKET, 0.5),
        fill(
            opening,
            linear(
                [
                    [0, '#e2c4c2'],
                    [0.25, '#fbf6f5'],
                    [0.75, '#fbf6f5'],
                    [1, '#d5c3c6'],
                ],
                [0, 0, 1, 0],
            ),
        ),
        clipped(
            opening,
            drawIris(style, color, side),
            stroke(curve(upper), '#2a1220', 4.6, 0.16),
            stroke(curve(upper), '#2a1220', 2.8, 0.25),
            dot(moved(upper[0], 0.4, -0.2), 1.5, '#dd8f8c'),
        ),
        fill(
            ribbon(lower, (s) => 0.25 + 0.7 * s),
            '#4a2020',
            feminine ? 0.7 : 0.45,
        ),
        fill(liner, feminine ? INK : '#2e1a18'),
        dot([19.7 - side * 1.9, -1.7], 1.15, WHITE, 0.95),
        dot([19.7 + side * 2.2, 1.6], 0.55, WHITE, 0.7),
    ];
}

export function drawEyes(style, { color, size, feminine }) {
    const [left, right] = SIDES.map((side) => sized(size, drawEye(style, color, side, feminine)));
    return join(flipped(left), right);
}

export const LASHES = [
    { name: 'Natural', count: 9, length: 3.6, width: 0.7 },
    { name: 'Full', count: 15, length: 4.6, width: 0.85 },
    { name: 'Showgirl', count: 11, length: 6.4, width: 1.1 },
];

export function drawLashes({ count, length, width }, { eyes, size, color }) {
    const lash = (root, reach, lean, rise, thickness) => {
        const line = [
            root,
            moved(root, reach * lean * 0.62, rise * reach * 0.36),
            moved(root, reach * lean, rise * reach),
        ];
        return fill(
            ribbon(line, (s) => thickness * (1 - s), 4),
            darker(color, 0.4),
        );
    };
    return mirrored(
        sized(
            size,
            steps(1.2, 4, count, (t) =>
                lash(moved(along(eyes.upper, t), 0, -0.6), length * (0.45 + t * 0.14), t * 0.3 - 0.25, -0.85, width),
            ),
            steps(2, 3.8, 5, (t) => lash(along(eyes.lower, t), length * 0.42, t * 0.25 - 0.2, 0.85, width * 0.55)),
        ),
    );
}

export const EYE_SHADOWS = [
    { name: 'Soft wash', height: 6, wing: 1, opacity: 0.6 },
    { name: 'Smoky', height: 7.5, wing: 3, opacity: 0.85, below: true },
    { name: 'Winged shimmer', height: 6.5, wing: 7, opacity: 0.8, shimmer: true },
];

export function drawEyeShadow({ height, wing, opacity, below, shimmer }, { eyes, size, color }) {
    const tip = moved(eyes.upper[4], 2 + wing * 0.7, -2 - wing * 0.7);
    const lid = shape([...cornered(eyes.upper), tip, ...reversed(raised(eyes, height)).slice(1, -1)]);
    return mirrored(
        sized(
            size,
            blurred(
                1.1,
                fill(lid, color, opacity),
                below &&
                    fill(
                        brush(
                            eyes.lower.map((p) => moved(p, 1, 1)),
                            2.6,
                        ),
                        color,
                        0.7,
                    ),
            ),
            shimmer && glow(raised(eyes, 3)[2], 5, 2, lighter(color, 0.8), 0.85),
        ),
    );
}

const brow = (name, line, width) => ({ name, line: points(line), width });

export const LADY_BROWS = [
    brow('Soft arch', '8,-13 16,-15.4 26,-16.4 35,-12.2', 2.9),
    brow('High arch', '8.5,-13.6 17,-16.6 27,-17.8 35,-12.8', 2.3),
    brow('Straight', '8,-13 16,-14.4 26,-15 34.5,-12.6', 3.2),
    brow('Bold', '7.5,-13 16,-15.2 27,-16.2 35.5,-12.4', 4),
];

export const BOY_BROWS = [
    brow('Level', '7,-9 15,-10.8 26,-12 34.5,-8.6', 4.2),
    brow('Angled', '7,-9.8 16,-11.8 27,-13 34.5,-9.4', 3.8),
    brow('Heavy', '6.5,-9.4 15,-11 26,-11.6 35,-8.4', 5.2),
];

export function drawBrows({ line, width }, color) {
    const hair = mix(darker(color, 0.35), '#4a3026', 0.35);
    const widthAt = (s) => width * Math.min(1, 0.75 + s, (1.03 - s) * 2.1);
    const hairs = steps(0, 2.15, 20, (t, i) => {
        const root = moved(along(line, t), 0, widthAt(t / 3) * (i % 2 ? 0.4 : 0.05));
        return curve([root, moved(root, 0.7 + t * 1.1, -width * (0.55 - t * 0.25))]);
    });
    return mirrored(
        fill(
            ribbon(line, widthAt, 12),
            linear(
                [
                    [0, hair, 0.3],
                    [0.25, hair, 0.85],
                    [1, hair, 0.9],
                ],
                [0, 0, 1, 0],
            ),
        ),
        stroke(hairs.join(''), darker(hair, 0.3), 0.3, 0.4),
    );
}
