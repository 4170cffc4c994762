// Stages and halls: a sky, lights that fall from above, curtains, and a floor for ladies to stand on. Each builder
// draws over the box [0, 0, width, height] and returns markup, so that a feature can put figures on it.

import { darker, lighter, mix } from '../figures/drawing/color.js';
import { rounded, times } from '../figures/drawing/geometry.js';
import { ellipse, fill, glow, linear, stroke } from '../figures/drawing/svg.js';
import { garland, glints, outlined } from './ornaments.js';
import { haze, metal, METALS, moodOf, pool, sky } from './paints.js';

const fade = (color, from, to) =>
    linear([
        [0, color, from],
        [1, color, to],
    ]);

/** Beams from above, spread over the width, to the floor line. */
function beams(mood, width, floorAt, count) {
    return times(count, (i) => {
        const x = ((i + 0.5) / count) * width;
        const lean = (x - width / 2) * 0.25;
        const top = width * 0.03;
        return fill(
            `M${rounded(x - top)} 0H${rounded(x + top)}L${rounded(x + lean + width * 0.16)} ${floorAt}H${rounded(x + lean - width * 0.16)}Z`,
            fade(mood.light, 0.34, 0),
        );
    });
}

/** Heavy curtains drawn back at both sides, with a pelmet across the top. */
function curtains(mood, width, height) {
    const cloth = mood.sky[0] === moodOf('night').sky[0] ? '#721E7A' : darker(mood.sky[1], 0.35);
    const side = (flip) => {
        const x = (value) => rounded(flip ? width - value : value);
        const d = `M${x(0)} 0H${x(width * 0.2)}C${x(width * 0.12)} ${height * 0.3} ${x(width * 0.16)} ${height * 0.5} ${x(width * 0.06)} ${height * 0.62}C${x(width * 0.1)} ${height * 0.75} ${x(width * 0.08)} ${height * 0.9} ${x(width * 0.11)} ${height}H${x(0)}Z`;
        const folds = times(4, (i) => {
            const at = width * (0.03 + i * 0.035);
            return stroke(
                `M${x(at)} 0C${x(at - width * 0.01)} ${height * 0.4} ${x(at * 0.6)} ${height * 0.7} ${x(at * 0.8)} ${height}`,
                darker(cloth, 0.4),
                width * 0.012,
                0.5,
            );
        });
        return [
            fill(
                d,
                linear(
                    [
                        [0, lighter(cloth, 0.12)],
                        [1, darker(cloth, 0.3)],
                    ],
                    [flip ? 1 : 0, 0, flip ? 0 : 1, 0],
                ),
            ),
            folds,
        ];
    };
    const swag = `M0 0H${width}V${height * 0.05}Q${width * 0.75} ${height * 0.1} ${width / 2} ${height * 0.06}Q${width * 0.25} ${height * 0.1} 0 ${height * 0.05}Z`;
    return [
        side(false),
        side(true),
        fill(
            swag,
            linear([
                [0, darker(cloth, 0.2)],
                [1, cloth],
            ]),
        ),
        outlined(`M0 ${height * 0.012}H${width}V${height * 0.022}H0Z`, mood.metal, 1.5),
    ];
}

/** A round platform of the mood's metal at the floor, with a carpet leading to it if asked. */
function platform(mood, width, floorAt, height, runway) {
    const [cx, rx] = [width / 2, width * 0.36];
    const top = floorAt + (height - floorAt) * 0.35;
    const carpet =
        runway &&
        fill(
            `M${cx - width * 0.07} ${top}H${cx + width * 0.07}L${cx + width * 0.2} ${height}H${cx - width * 0.2}Z`,
            linear([
                [0, '#E0187F'],
                [1, '#8A1050'],
            ]),
        );
    return [
        carpet,
        ellipse(
            [cx, top + 18],
            rx,
            rx * 0.16,
            linear(
                METALS[mood.metal].map((color, i) => [i / 2, color]),
                [0, 0, 1, 0],
            ),
        ),
        ellipse([cx, top], rx, rx * 0.15, pool(lighter(mood.floor, 0.55))),
        glow([cx, top - 10], rx * 0.8, rx * 0.12, mood.light, 0.6),
    ];
}

/**
 * A stage: `mood` by name, `size` [width, height], where the floor begins (`floorAt`, a share of the height),
 * `beams` (how many), and whether it has `curtains`, a `runway`, `lights` strung across and a round `platform`.
 */
export function stage({
    mood: name = 'gala',
    size = [1024, 1792],
    floorAt = 0.62,
    beams: count = 3,
    curtains: hung = true,
    runway = false,
    lights = false,
    platform: raised = true,
} = {}) {
    const mood = moodOf(name);
    const [width, height] = size;
    const floor = height * floorAt;
    return [
        fill(`M0 0H${width}V${height}H0Z`, sky(mood)),
        glints(
            [width * 0.05, height * 0.06, width * 0.9, floor * 0.8],
            Math.round(width / 36),
            mood.sparkle,
            3,
            Math.min(width, height) / 64,
        ),
        glow([width / 2, floor * 0.75], width * 0.55, floor * 0.6, mood.light, 0.45),
        fill(
            `M0 ${floor}H${width}V${height}H0Z`,
            linear([
                [0, mix(mood.floor, haze(mood), 0.3)],
                [1, darker(mood.floor, 0.4)],
            ]),
        ),
        fill(`M0 ${floor}H${width}V${floor + height * 0.012}H0Z`, fade('#FFFFFF', 0.35, 0)),
        beams(mood, width, floor + (height - floor) * 0.4, count),
        raised
            ? platform(mood, width, floor, height, runway)
            : glow([width / 2, floor + (height - floor) * 0.4], width * 0.4, (height - floor) * 0.3, mood.light, 0.35),
        lights &&
            [1, 2].map((row) =>
                garland([0, height * 0.06 * row], [width, height * 0.06 * row], height * 0.06, 11, mood.light),
            ),
        hung && curtains(mood, width, height),
    ];
}

/** Two stages face to face, for a duel: the mood's light on the left and a rival's colour on the right. */
export function arena({ mood: name = 'night', size = [1024, 1792] } = {}) {
    const mood = moodOf(name);
    const [width, height] = size;
    const top = height * 0.74;
    const side = (x, light) => [
        glow([width * x, height * 0.5], width * 0.3, height * 0.3, light, 0.5),
        ellipse([width * x, top + 12], width * 0.2, width * 0.035, metal(mood.metal)),
        ellipse([width * x, top], width * 0.2, width * 0.032, pool(lighter(mood.floor, 0.55))),
        glow([width * x, top - 8], width * 0.16, width * 0.025, light, 0.7),
    ];
    return [
        stage({ mood: name, size, beams: 2, curtains: false, platform: false }),
        side(0.27, mood.light),
        side(0.73, '#FF8CC6'),
        glints([width * 0.45, height * 0.3, width * 0.1, height * 0.3], 6, '#FFFFFF', 9, width / 40),
    ];
}

/** A square that repeats without seams, for what scrolls behind a board: the mood's haze with glints kept inside. */
export function repeat({ mood: name = 'garden', side = 512 } = {}) {
    const mood = moodOf(name);
    return [
        fill(`M0 0H${side}V${side}H0Z`, haze(mood, 0.35)),
        [0.25, 0.75].map((x, i) =>
            glow([side * x, side * (i ? 0.75 : 0.25)], side * 0.22, side * 0.22, mood.light, 0.25),
        ),
        glints([side * 0.06, side * 0.06, side * 0.88, side * 0.88], 14, mood.sparkle, 7, side / 40),
    ];
}
