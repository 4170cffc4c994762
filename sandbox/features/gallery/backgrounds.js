// The backgrounds that the camera offers: two of them hers from the start, the others for sale or for later levels.

import { DIAMONDS, DOLLARS, EMERALDS } from '#sandbox';
import { partyRoom, scenePicture, stage } from '#art/scenes/index.js';

/** Every background is drawn at this size; the camera shows it 800 high and lets her slide it sideways. */
export const BACKGROUND_SIZE = [1200, 800];

const wide = { size: BACKGROUND_SIZE };

export const BACKGROUNDS = [
    { id: 1, name: 'Rose Stage', draw: () => stage({ ...wide, mood: 'rose', floorAt: 0.8, beams: 4 }) },
    { id: 2, name: 'Garden Walk', draw: () => stage({ ...wide, mood: 'garden', floorAt: 0.82, curtains: false }) },
    {
        id: 3,
        name: 'City Lights',
        price: { amount: 2500, currency: DOLLARS },
        draw: () => stage({ ...wide, mood: 'night', floorAt: 0.8, lights: true }),
    },
    {
        id: 4,
        name: 'Ocean Pier',
        price: { amount: 25, currency: EMERALDS },
        draw: () => stage({ ...wide, mood: 'ocean', floorAt: 0.84, curtains: false, beams: 2 }),
    },
    {
        id: 5,
        name: 'Sunset Terrace',
        price: { amount: 30, currency: DIAMONDS },
        draw: () => partyRoom({ ...wide, kind: 'garden', mood: 'sunset' }),
    },
    {
        id: 6,
        name: 'Grand Ballroom',
        price: { amount: 60, currency: DIAMONDS },
        minLevel: 30,
        draw: () => partyRoom({ ...wide, kind: 'ball', mood: 'gala' }),
    },
];

export const FREE_BACKGROUNDS = BACKGROUNDS.filter(({ price }) => !price).map(({ id }) => id);

export const backgroundById = (id) => BACKGROUNDS.find((background) => background.id === Number(id));
export const backgroundPath = (id) => `img/gallery/backgrounds/${id}.jpg`;
export const thumbPath = (id) => `img/gallery/backgrounds/thumb-${id}.jpg`;

export const isUnlocked = (player, background) => player.gallery.backgrounds.includes(background.id);

/** An entry of "backgrounds": an unlocked one says so by its key alone, a locked one by its price and level. */
export function describeBackground(player, background) {
    const { id } = background;
    const entry = { id: String(id), thumb_url: thumbPath(id), url: backgroundPath(id) };
    if (isUnlocked(player, background)) return { ...entry, unlocked: '1' };
    return {
        ...entry,
        min_level: String(background.minLevel ?? 1),
        price: String(background.price.amount),
        currency: String(background.price.currency),
    };
}

export const backgroundSvg = (background, width) =>
    scenePicture(BACKGROUND_SIZE, width / BACKGROUND_SIZE[0], background.draw());
