// The parts of the club record that the treasury, stats, talents and duels own, and their pushes to the room.

import { clubById } from '#features/town/cast.js';
import { duelState } from './duels.routes.js';
import { activeTalent } from './talents.js';
import { clubSummary, ownClubId, pushToClub } from './works.js';

/** What one tomato costs in diamonds, and one egg in emeralds. */
export const PRICES = { tomato: { credits: 2 }, egg: { emeralds: 3 } };

/** The club record's keys of the treasury, the duel items, the stats, the running talent and the duel state. */
export function worksRecord(player) {
    const works = player.clubWorks;
    const talent = activeTalent(player);
    return {
        tomatoes: works.stock.tomatoes,
        eggs: works.stock.eggs,
        total_used_tomatoes: works.stock.usedTomatoes,
        total_used_eggs: works.stock.usedEggs,
        dollars: works.treasury.dollars,
        emeralds: works.treasury.emeralds,
        credits: works.treasury.credits,
        ...works.stats,
        ...(talent ? { active_talent: talent } : {}),
        ...duelState(player),
    };
}

/** The whole club record, as the stats push carries it. */
export function clubRecord(player) {
    const club = clubById(ownClubId(player));
    const summary = clubSummary(player, club);
    return {
        ...summary,
        created_on: '2024-03-14 18:00:00',
        max_owned_trophies: 8,
        total_stolen_trophies: 5,
        total_lost_trophies: 2,
        total_attacks: 14,
        total_defences: 9,
        total_wins: 15,
        total_losses: 8,
        ...worksRecord(player),
    };
}

export const pushStats = (player) => pushToClub(player, 'updateGuildStats', { stats: clubRecord(player) });
