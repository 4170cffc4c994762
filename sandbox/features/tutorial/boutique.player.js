import { DIAMONDS, EMERALDS, grant } from '#sandbox';
import { INIT_REWARD } from './boutique.quests.js';

/** A new player placed past the welcome holds the starting currencies that it would have given her. */
export function withStartingCurrencies(player) {
    if (player.diamonds !== 0 || player.emeralds !== 0) return;
    grant(player, INIT_REWARD.credits, DIAMONDS);
    grant(player, INIT_REWARD.emeralds, EMERALDS);
}

// Where the boutique's steps of the first play can begin.
export const presets = {
    /** At the welcome, with an empty purse for the starting currencies. */
    atBoutique: (player) => {
        player.tutorial.current = 200051;
        Object.assign(player, { diamonds: 0, emeralds: 0 });
    },
};
