// The notices that the server queues for a player, on `player.notices`.

import { DOLLARS, grant } from '#sandbox';

/** Pays for the level that she has just reached, and tells her so. */
export function announceLevel(player, extras) {
    const dollars = 100 * player.level;
    grant(player, dollars, DOLLARS);
    player.notices.push({
        type: '1',
        data: {
            level: String(player.level),
            dollars_won: String(dollars),
            arena_energy_won: '0',
            pageant_energy_won: '0',
            ...extras,
        },
    });
}
