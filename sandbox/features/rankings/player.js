// The player's own standing: her wins this season in the arena (1) and the pageant (2), her podium rating, whether
// she has been in the leagues at all, the clubs she applied to, and whether the rankings hold the whole crowd.

export const fresh = () => ({
    rankings: { wins: { 1: 0, 2: 0 }, rating: 0, inLeague: { 1: false, 2: false }, applied: [], crowded: false },
});

export const veteran = () => ({
    rankings: { wins: { 1: 240, 2: 262 }, rating: 430, inLeague: { 1: true, 2: true } },
});

export const presets = {
    'crowded-rankings': (player) => (player.rankings.crowded = true),
    'no-leagues': (player) => {
        player.rankings.inLeague = { 1: false, 2: false };
        if (player.arena) player.arena.won = 0;
    },
};
