// The wide pictures that a profile stands before. The player owns some and may buy the others; each lady of the
// town has chosen one of them.

import { DIAMONDS, DOLLARS, EMERALDS } from '#sandbox';

// [id, room, mood, price, currency, minimum level]; no price for one that every player owns.
const ROWS = [
    [1, 'ball', 'gala'],
    [2, 'garden', 'garden'],
    [3, 'club', 'night'],
    [4, 'ball', 'rose', 900, DOLLARS, 5],
    [5, 'garden', 'sunset', 40, EMERALDS, 10],
    [6, 'club', 'ocean', 12, DIAMONDS, 20],
    [7, 'ball', 'night', 60, EMERALDS, 40],
    [8, 'garden', 'rose', 25, DIAMONDS, 99],
];

export const BACKGROUNDS = ROWS.map(([id, kind, mood, price, currency, minLevel]) => ({
    id,
    kind,
    mood,
    price,
    currency,
    minLevel,
}));

export const backgroundById = (id) => BACKGROUNDS.find((each) => each.id === Number(id));

export const pictureUrl = (id) => `img/profile/backgrounds/${id}.jpg`;
export const thumbUrl = (id) => `img/profile/backgrounds/thumbs/${id}.jpg`;

/** Whether she has it: those without a price are everyone's. */
export const owns = (player, background) => !background.price || player.social.backgrounds.includes(background.id);

/** A "backgrounds/get" entry: an owned one has "unlocked", one for sale its price. */
export function describeBackground(player, background) {
    const { id, price, currency, minLevel } = background;
    const shown = { id: String(id), thumb_url: thumbUrl(id), url: pictureUrl(id) };
    if (owns(player, background)) return { ...shown, unlocked: '1' };
    return { ...shown, price: String(price), currency: String(currency), min_level: String(minLevel) };
}

/** The "background" key of a profile answer, or nothing for one who has chosen none. */
export function backgroundKey(choice) {
    if (!choice) return {};
    return {
        background: {
            background_id: String(choice.id),
            url: pictureUrl(choice.id),
            horizontal_position: String(choice.position),
        },
    };
}
