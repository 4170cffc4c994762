import { clothesFor, colorsOf, idOf, own } from '#features/avatar/catalogue.js';

/** Nothing bought or hired for a planning yet, and empty carts. */
export const fresh = () => ({ planningStores: { carts: {}, bought: {} } });

export const presets = {
    /** Her engagement outfit has its shoes and its bag, and wants a dress. */
    'engagement-tonight': (player) => {
        const pieces = ['shoes', 'bag'].map((category) => clothesFor('lady').find((item) => item.category === category));
        for (const piece of pieces) own(player.lady, piece);
        player.planningStores.bought.ladyoutfit = pieces.map((piece) => ({ id: idOf(piece), color: colorsOf(piece)[0] }));
    },
    /** Three of the four decorations of her planning are hired: one more finishes the step. */
    'planning-decorations-hired': (player) => {
        player.planningStores.bought.hiredecorations = [9221, 9222, 9223].map((id) => ({ id, color: 65 }));
    },
};
