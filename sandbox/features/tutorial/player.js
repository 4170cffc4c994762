import { INTRODUCTIONS } from '#features/player/stats.js';
import { withStartingCurrencies } from './boutique.player.js';
import { isFirstPlayOn } from './progress.js';
import { quests } from './list.js';

/**
 * `current` is the id of the quest under way, or null once there is none; the first play is on while it is at the
 * daily tasks or before them.
 */
export const fresh = () => ({ tutorial: { current: quests[0]?.id ?? null } });
export const veteran = () => ({ tutorial: { current: null } });

export const presets = {
    /** She has played the first play through. */
    tutored: (player) => (player.tutorial.current = null),
    /** Every feature has introduced itself to her. */
    introduced: (player) => (player.introductionsSeen = [...INTRODUCTIONS]),
    /** No feature has introduced itself to her yet. */
    unintroduced: (player) => (player.introductionsSeen = []),
    /** The first play has reached the daily wheel. */
    atDailyWheel: (player) => {
        player.tutorial.current = 200088;
        withStartingCurrencies(player);
    },
};

export const stats = (player) => ({ active_tutorial: isFirstPlayOn(player) });
