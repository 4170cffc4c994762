import { pastDuel } from './duels.js';

/** Her duels on the pageant's stage, and the pairs she has judged. */
export const fresh = () => ({
    pageant: { duels: [], nextDuelId: 5001, judged: 0, judging: null, anonymous: true, emptyStage: false },
});

// Fourteen duels of the past, more than a page: two won and waiting to be collected.
const PAST = [2103, 2105, 2107, 2109, 2111, 2113, 2115, 2117, 2119, 2121, 2123, 2125, 2127, 2129];

export const veteran = () => ({
    pageantPasses: 5,
    pageant: {
        duels: PAST.map((opponent, index) => pastDuel(4986 + PAST.length - index, opponent, index % 3 !== 2, index > 1)),
        nextDuelId: 5001,
        judged: 0,
        judging: null,
        anonymous: true,
        emptyStage: false,
    },
});

export const presets = {
    /** Nobody waits to be judged, so that the search gives way to a made-up pair. */
    'empty-stage': (player) => (player.pageant.emptyStage = true),
    /** The judging shows the ladies' names. */
    'named-judging': (player) => (player.pageant.anonymous = false),
    /** She has no pass left. */
    'no-passes': (player) => (player.pageantPasses = 0),
};

export const stats = (player) => ({ beauty_pageant_pass: String(player.pageantPasses) });
