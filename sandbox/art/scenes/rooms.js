// Party rooms, the steps of a wedding and the map of an event: whole pictures built on a stage of the kit.

import { darker, lighter } from '../figures/drawing/color.js';
import { times } from '../figures/drawing/geometry.js';
import { ellipse, fill, glow, linear, placed, stroke } from '../figures/drawing/svg.js';
import { gem, garland, glint, glints, gloss, HEART, outlined, shadow } from './ornaments.js';
import { haze, LOOK, metal, METALS, moodOf, rim } from './paints.js';
import { stage } from './stages.js';
import { tile } from './cards.js';

/** A chandelier hanging from the top at x. */
function chandelier(x, size, metalName) {
    return [
        stroke(`M${x} 0V${size * 0.5}`, rim(metalName), 4),
        glow([x, size * 0.85], size * 1.2, size * 0.9, '#FFF0B3', 0.55),
        outlined(
            `M${x - size} ${size * 0.7}Q${x} ${size * 1.2} ${x + size} ${size * 0.7}L${x + size * 0.8} ${size * 0.86}Q${x} ${size * 1.3} ${x - size * 0.8} ${size * 0.86}Z`,
            metalName,
            3,
        ),
        times(5, (i) => gem([x - size * 0.8 + i * size * 0.4, size * (1.02 + (i % 2) * 0.1)], size * 0.1, 'ice')),
        times(5, (i) => glow([x - size * 0.8 + i * size * 0.4, size * 0.62], 14, 20, '#FFF6D8', 1)),
    ];
}

/** A round table with a cloth, and a cake or flowers on it. */
function table([x, y], width, mood, topping = 'cake') {
    const cloth = linear([
        [0, '#FFFFFF'],
        [1, LOOK.petal],
    ]);
    const cake = [
        outlined(
            `M${x - width * 0.16} ${y - width * 0.02}V${y - width * 0.16}H${x + width * 0.16}V${y - width * 0.02}Z`,
            'blush',
            2,
        ),
        outlined(
            `M${x - width * 0.1} ${y - width * 0.16}V${y - width * 0.28}H${x + width * 0.1}V${y - width * 0.16}Z`,
            'blush',
            2,
        ),
        placed([x, y - width * 0.32], { scale: width / 220 }, fill(HEART, metal('red'))),
    ];
    const flowers = times(5, (i) =>
        glow([x - width * 0.14 + i * width * 0.07, y - width * 0.08 - (i % 2) * 10], 16, 16, mood.sky[1], 1),
    );
    return [
        shadow([x, y + width * 0.3], width * 1.1),
        fill(
            `M${x - width / 2} ${y}Q${x - width * 0.52} ${y + width * 0.3} ${x - width * 0.46} ${y + width * 0.3}H${x + width * 0.46}Q${x + width * 0.52} ${y + width * 0.3} ${x + width / 2} ${y}Z`,
            cloth,
        ),
        ellipse([x, y], width / 2, width * 0.1, '#FFFFFF'),
        stroke(
            `M${x - width * 0.48} ${y + width * 0.12}Q${x} ${y + width * 0.24} ${x + width * 0.48} ${y + width * 0.12}`,
            mood.sky[1],
            5,
            0.7,
        ),
        topping === 'cake' ? cake : flowers,
    ];
}

/** A hall for a party of a kind: `ball` with chandeliers, `garden` with lights strung across, `club` with beams. */
export function partyRoom({ mood: moodName = 'gala', kind = 'ball', size = [1340, 630] } = {}) {
    const mood = moodOf(moodName);
    const [width, height] = size;
    const floor = height * 0.66;
    return [
        stage({
            mood: moodName,
            size,
            floorAt: 0.66,
            beams: kind === 'club' ? 5 : 0,
            curtains: kind === 'ball',
            lights: kind === 'garden',
            platform: false,
        }),
        kind === 'ball' && [0.3, 0.7].map((x) => chandelier(width * x, height * 0.12, mood.metal)),
        kind !== 'club' &&
            [0.22, 0.78].map((x) =>
                table([width * x, floor + height * 0.08], width * 0.16, mood, kind === 'ball' ? 'cake' : 'flowers'),
            ),
    ];
}

/** A flower of five petals, as the arch and the tables wear them. */
const bloom = (centre, radius, color) => [
    times(5, (i) => {
        const angle = (i * 2 * Math.PI) / 5;
        const at = [centre[0] + Math.cos(angle) * radius * 0.5, centre[1] + Math.sin(angle) * radius * 0.5];
        return [
            ellipse(at, radius * 0.52, radius * 0.52, darker(color, 0.12)),
            ellipse(at, radius * 0.42, radius * 0.42, color),
        ];
    }),
    ellipse(centre, radius * 0.28, radius * 0.28, '#FBC94D'),
];

/** An arch of flowers over the platform, as a wedding's ceremony stands under it. */
function arch(mood, width, height) {
    const [cx, base, span, rise] = [width / 2, height * 0.77, width * 0.3, height * 0.34];
    const line = `M${cx - span} ${base}V${base - rise}A${span} ${span} 0 0 1 ${cx + span} ${base - rise}V${base}`;
    const point = (t) => {
        // Up the left post, over the half circle, and down the right post.
        const post = rise / (2 * rise + Math.PI * span);
        if (t < post) return [cx - span, base - rise * (t / post)];
        if (t > 1 - post) return [cx + span, base - rise * ((1 - t) / post)];
        const angle = Math.PI * (1 - (t - post) / (1 - 2 * post));
        return [cx + Math.cos(angle) * span, base - rise - Math.sin(angle) * span];
    };
    const colors = [mood.sky[1], '#FFFFFF', LOOK.rose, LOOK.petal];
    const blooms = times(34, (i) => bloom(point(i / 33), width * (0.035 + (i % 3) * 0.008), colors[i % 4]));
    const leaves = times(34, (i) =>
        ellipse(point((i + 0.5) / 33), width * 0.03, width * 0.014, i % 2 ? '#2E8B57' : '#4CC596'),
    );
    return [stroke(line, rim(mood.metal), 26), stroke(line, METALS[mood.metal][1], 16), leaves, blooms];
}

/** Two rings, one with a gem, crossed. */
export const rings = (metalName = 'gold') => [
    glow([0, 0], 140, 110, '#FFF0B3', 0.6),
    [-30, 30].map((x) => [
        stroke(`M${x - 56} 0A56 56 0 1 1 ${x + 56} 0A56 56 0 1 1 ${x - 56} 0Z`, rim(metalName), 22),
        stroke(`M${x - 56} 0A56 56 0 1 1 ${x + 56} 0A56 56 0 1 1 ${x - 56} 0Z`, METALS[metalName][1], 14),
        gloss(`M${x - 40} -36Q${x - 10} -58 ${x + 20} -50`, 4, 0.7),
    ]),
    gem([-30, -66], 22, 'ice'),
    glint([70, -80], 16, '#FFFFFF'),
];

/** One step of planning a wedding: its backdrop with the arch, and the step's own things before it. */
export function weddingStep({ mood: moodName = 'rose', step = 'ceremony', size = [1024, 1792] } = {}) {
    const mood = moodOf(moodName);
    const [width, height] = size;
    const things = {
        ceremony: arch(mood, width, height),
        rings: [
            arch(mood, width, height),
            placed([width / 2, height * 0.58], { scale: width / 700 }, rings(mood.metal)),
        ],
        banquet: [0.3, 0.7].map((x) => table([width * x, height * 0.74], width * 0.3, mood)),
    };
    return [
        stage({ mood: moodName, size, floorAt: 0.64, beams: 2, curtains: false, lights: step === 'banquet' }),
        things[step],
    ];
}

/** The map of an event: zones as tiles along a winding road over the mood's land, `done` of them won. */
export function eventMap({ mood: moodName = 'garden', zones = 6, done = 2, size = [1024, 1792] } = {}) {
    const mood = moodOf(moodName);
    const [width, height] = size;
    const at = (i) => [width * (0.5 + 0.27 * Math.sin(i * 1.9)), height * (0.86 - (0.72 * i) / Math.max(1, zones - 1))];
    const road = times(zones, (i) => at(i))
        .map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${Math.round(x)} ${Math.round(y)}`)
        .join('');
    return [
        fill(`M0 0H${width}V${height}H0Z`, linear(mood.sky.map((color, i) => [i / 2, color]))),
        times(7, (i) => {
            const [x, y] = [width * ((i * 0.41 + 0.1) % 1), height * (0.12 + i * 0.13)];
            return [
                ellipse([x, y], width * 0.5, height * 0.07, lighter(mood.floor, 0.25 + (i % 3) * 0.1), 0.55),
                glow([x, y - height * 0.04], width * 0.3, height * 0.03, '#FFFFFF', 0.2),
            ];
        }),
        glints([0, 0, width, height], 30, mood.sparkle, 5, width / 50),
        stroke(road, darker(mood.floor, 0.3), width * 0.09),
        stroke(road, lighter(mood.sky[2], 0.3), width * 0.065),
        stroke(road, '#FFFFFF', width * 0.02, 0.6, `2 ${Math.round(width * 0.05)}`),
        times(zones, (i) =>
            placed(
                at(i),
                { scale: width / 1000 },
                tile({
                    mood: moodName,
                    state: i < done ? 'won' : i === done ? 'open' : 'locked',
                    mark: i === zones - 1 ? 'heart' : 'star',
                }),
            ),
        ),
    ];
}
