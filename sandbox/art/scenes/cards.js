// Cards, slot symbols and tiles: what the event games lay out in rows. A card is 200 × 280 about its middle, a symbol
// and a tile 256 square.

import { darker, lighter } from '../figures/drawing/color.js';
import { times } from '../figures/drawing/geometry.js';
import { clipped, fill, glow, linear, placed, stroke } from '../figures/drawing/svg.js';
import { gem, glint, glints, gloss, GLINT, HEART, outlined, STAR } from './ornaments.js';
import { LOOK, metal, moodOf, rim, sky } from './paints.js';

const roundedBox = (width, height, r) => {
    const [x, y] = [-width / 2, -height / 2];
    return `M${x + r} ${y}H${x + width - r}Q${x + width} ${y} ${x + width} ${y + r}V${y + height - r}Q${x + width} ${y + height} ${x + width - r} ${y + height}H${x + r}Q${x} ${y + height} ${x} ${y + height - r}V${y + r}Q${x} ${y} ${x + r} ${y}Z`;
};

const BAG = 'M-48-6H48L40 60H-40ZM-26-6Q-26-46 0-46Q26-46 26-6H16Q16-34 0-34Q-16-34-16-6Z';
const CROWN = 'M-56 36L-64-36L-30-4L0-52L30-4L64-36L56 36Z';
const SHOE = 'M-64 30Q-66 6-50-2L10-10Q30-40 54-42Q66-40 64-20L60 30H44L40 0L-20 20V30Z';
const DRESS = 'M-16-56H16L22-20L52 60H-52L-22-20Z';

/** The symbols of the slot and the cards, each drawn in its own metal, about its middle at 128 units across. */
export const SYMBOLS = {
    heart: () => placed([0, 4], { scale: 5.6 }, outlined(HEART, 'red', 0.6)),
    star: () => placed([0, 4], { scale: 5.6 }, outlined(STAR, 'gold', 0.6)),
    diamond: () => gem([0, 0], 56, 'ice'),
    crown: () => [
        outlined(CROWN, 'gold'),
        [-32, 0, 32].map((x, i) => gem([x, i === 1 ? 10 : 16], 9, i === 1 ? 'red' : 'ice')),
    ],
    lipstick: () => [outlined('M-22 40H22V80H-22Z', 'gold'), outlined('M-14 40V-6L-10-36Q0-52 10-40L14-6V40Z', 'red')],
    bag: () => [outlined(BAG, 'pink'), outlined('M-10 10H10V24H-10Z', 'gold', 2)],
    shoe: () => outlined(SHOE, 'violet'),
    dress: () => [outlined(DRESS, 'pink'), gloss('M-8-40L-28 40', 5, 0.5)],
};

/** A symbol on a round light of the mood, as it stands on a reel or a prize. */
export const symbol = (name, { mood: moodName = 'gala' } = {}) => [
    glow([0, 0], 120, 120, moodOf(moodName).light, 0.55),
    placed([0, 0], { scale: 1.3 }, SYMBOLS[name]()),
    glint([78, -78], 14, '#FFFFFF'),
];

/** The face of a card: a white card in a metal frame, with a symbol and, if given, a number in its corners. */
export function card({ symbol: name = 'heart', metal: frame = 'gold', mood: moodName = 'rose' } = {}) {
    const mood = moodOf(moodName);
    return [
        fill(roundedBox(208, 288, 26), darker(mood.sky[0], 0.3), 0.35),
        outlined(roundedBox(200, 280, 24), frame, 4),
        fill(
            roundedBox(172, 252, 16),
            linear([
                [0, '#FFFFFF'],
                [1, LOOK.blush],
            ]),
        ),
        glow([0, 0], 80, 100, lighter(mood.sky[2], 0.3), 0.8),
        SYMBOLS[name](),
        [-1, 1].map((side) =>
            placed([side * 62, side * 100], { scale: 1.1, angle: side > 0 ? 180 : 0 }, fill(HEART, mood.sky[1])),
        ),
    ];
}

/** The back of a card: a quilted pattern of the mood within a metal frame. */
export function cardBack({ mood: moodName = 'gala', metal: frame = 'gold' } = {}) {
    const mood = moodOf(moodName);
    const quilt = times(7, (i) =>
        stroke(
            `M${-140 + i * 46} -150L${60 + i * 46} 150M${140 - i * 46} -150L${-60 - i * 46} 150`,
            lighter(mood.sky[1], 0.3),
            2,
            0.45,
        ),
    );
    return [
        fill(roundedBox(208, 288, 26), '#230023', 0.3),
        outlined(roundedBox(200, 280, 24), frame, 4),
        fill(roundedBox(172, 252, 16), sky(mood)),
        clipped([roundedBox(172, 252, 16)], quilt),
        outlined('M0-44L36 0L0 44L-36 0Z', frame, 3),
        placed([0, 0], { scale: 2 }, fill(GLINT, '#FFFFFF')),
        gloss('M-70-110Q-40-124 10-124', 6, 0.4),
    ];
}

/** A square of a board, as one zone of an event map or a cell of a grid: `state` locked, open or won. */
export function tile({ mood: moodName = 'gala', state = 'open', mark = 'star' } = {}) {
    const mood = moodOf(moodName);
    const face = { locked: '#8A8AA8', open: '#FF2E93', won: '#27C274' }[state];
    const marks = { star: STAR, heart: HEART, glint: GLINT };
    return [
        fill(roundedBox(236, 236, 40), darker(face, 0.5)),
        fill(
            roundedBox(220, 220, 34),
            linear([
                [0, lighter(face, 0.35)],
                [1, face],
            ]),
        ),
        stroke(roundedBox(220, 220, 34), rim(mood.metal), 5),
        placed(
            [0, 0],
            { scale: 6 },
            fill(marks[mark], state === 'locked' ? '#FFFFFF' : metal(mood.metal), state === 'locked' ? 0.5 : 1),
        ),
        gloss('M-80-96Q-40-104 40-104', 8, 0.45),
        state === 'won' && glints([-100, -100, 200, 200], 5, '#FFFFFF', 4, 10),
    ];
}

/** A stretch of the path that a dice board's token walks: `straight` from left to right, or a `corner` down. */
export function pathTile({ mood: moodName = 'garden', shape = 'straight' } = {}) {
    const mood = moodOf(moodName);
    const line = shape === 'corner' ? 'M-128 0H-40Q0 0 0 40V128' : 'M-128 0H128';
    return [
        stroke(line, darker(mood.floor, 0.3), 110),
        stroke(line, lighter(mood.sky[2], 0.2), 92),
        stroke(line, '#FFFFFF', 60, 0.35, '2 28'),
        stroke(line, mood.light, 6, 0.8),
    ];
}
