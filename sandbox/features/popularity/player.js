import { STATS, totalsOf } from './stats.js';

const trained = (direct, fashion) =>
    Object.fromEntries(STATS.map((stat, i) => [stat, { direct: direct[i], fashion: fashion[i] }]));

export const fresh = () => ({ popularity: { trained: trained([0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0]), resets: 0 } });

// Strong in grace, below the average in kindness and loyalty: a veteran with something to train.
export const veteran = () => ({
    popularity: { trained: trained([24, 20, 22, 28, 14, 34], [20, 16, 17, 23, 10, 0]), resets: 1 },
});

export const presets = {
    /** Below the average in most stats, so that the arena warns her. */
    weak: (player) => (player.popularity.trained = trained([1, 2, 0, 1, 0, 2], [0, 1, 0, 0, 0, 0])),
};

/** Her totals, which the home screen keeps as her stats. */
export const profile = (player) => ({
    popularity: Object.fromEntries(Object.entries(totalsOf(player)).map(([stat, total]) => [stat, String(total)])),
});
