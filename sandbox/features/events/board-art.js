// The pictures of the board games: the dice board's tiles and the backgrounds that scroll behind them, and the
// heroes' road with its heroes.

import { fill, glow, placed } from '#art/figures/drawing/svg.js';
import { lookSvg } from '#art/figures/flats.js';
import * as kit from '#art/scenes/index.js';
import { HEART } from '#art/scenes/ornaments.js';
import { haze } from '#art/scenes/paints.js';
import { heroLook } from './heroes.js';

const ROSE = kit.moodOf('rose');
const GARDEN = kit.moodOf('garden');

const stone = (state, mark) => kit.tile({ mood: 'rose', state, mark });

/** A boulder over the path. */
const boulder = () => [
    stone('locked', 'glint'),
    kit.outlined('M-78 60C-96 10-60-56-6-62C58-68 98-10 80 56Z', 'bronze', 5),
    kit.gloss('M-50-20Q-30-46 6-48', 7),
];

/** The mouth of a cave; gilded once she has been through it. */
const cave = (done) => [
    stone(done ? 'won' : 'open', 'glint'),
    kit.outlined('M-72 84V-6C-72-56-38-82 0-82S72-56 72-6V84Z', done ? 'gold' : 'violet', 5),
    fill('M-46 84V0C-46-32-26-52 0-52S46-32 46 0V84Z', '#230023'),
    done && kit.glints([-70, -90, 140, 120], 4, '#FFFFFF', 3, 12),
];

const picture = (...content) => kit.iconPicture(128, ...content);

export const DICE_TILES = {
    'tile-default': () => picture(stone('locked', 'star')),
    'tile-completed': () => picture(stone('won', 'star')),
    'tile-obstacle': () => picture(boulder()),
    'tile-cave': () => picture(cave(false)),
    'tile-cave-completed': () => picture(cave(true)),
    'tile-chest': () => picture(stone('open', 'glint'), placed([0, 10], { scale: 0.62 }, kit.chest({ color: '#58B8E8' }))),
    'tile-money': () => picture(stone('open', 'glint'), placed([0, 0], { scale: 0.6 }, kit.coin({ metal: 'gold' }))),
};

/** A stretch of sky that repeats without seams: what lies at its edges is the plain haze. */
function sky(width, height, mood, seed) {
    return kit.scenePicture(
        [width, height],
        0.75,
        fill(`M0 0H${width}V${height}H0Z`, haze(mood, 0.35)),
        [0.3, 0.7].map((y, i) => glow([width * (i ? 0.78 : 0.22), height * y], width * 0.2, height * 0.14, mood.light, 0.3)),
        kit.glints([width * 0.08, height * 0.08, width * 0.84, height * 0.84], 16, mood.sparkle, seed, width / 36),
    );
}

// Heights that scale to whole pixels, so that no edge row blends into the page behind and draws a line where the
// pictures meet.
export const diceBoardBackground = () => sky(768, 1132, ROSE, 5);
export const diceCaveBackground = () => sky(768, 944, kit.moodOf('night'), 8);

export const HERO_ROAD = {
    // The road climbs, so its straight piece runs upward.
    'tile-straight': () => picture(placed([0, 0], { angle: 90 }, kit.pathTile({ shape: 'straight' }))),
    'tile-corner': () => picture(kit.pathTile({ shape: 'corner' })),
    'decoration-repeat': () => kit.scenePicture([768, 512], 1, garland(768, 512)),
    'decoration-bottom': () => kit.scenePicture([768, 128], 1, kit.glints([40, 20, 688, 88], 6, '#FFFFFF', 2, 14)),
};

/** Hearts and glints down both sides of the road, clear of its middle. */
function garland(width, height) {
    const side = (x) => [0.2, 0.55, 0.85].map((y, i) => placed([x, height * y], { scale: 2.2 + i * 0.4 }, fill(HEART, '#FF8CC6', 0.7)));
    return [side(64), side(width - 64), kit.glints([16, 16, 120, height - 32], 3, '#FFFFFF', 4, 12),
        kit.glints([width - 136, 16, 120, height - 32], 3, '#FFFFFF', 6, 12)];
}

export const heroesBackground = () => kit.scenePicture([512, 512], 1, kit.repeat({ mood: 'garden' }));
export const heroesBottom = () => sky(768, 384, GARDEN, 3);
export const heroAvatar = (index) => lookSvg(heroLook(index), 'head');
export const heroOutfit = (index) => lookSvg(heroLook(index), 'full');
