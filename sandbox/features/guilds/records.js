// The parts of the club record that the treasury, stats, talents and duels keep, and their push to the room.

import { statsOf } from '#features/clubs/club.js';
import { PRICES as CLUB_PRICES } from '#features/clubs/routes.js';
import { duelState } from './duels.routes.js';
import { activeTalent } from './talents.js';
import { ownClubId, pushToClub, statValue } from './works.js';

/** What one tomato costs in diamonds, and one egg in emeralds, as "guilds/get/prices" says. */
export const PRICES = { tomato: { credits: CLUB_PRICES.tomato }, egg: { emeralds: CLUB_PRICES.egg } };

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
        members: statValue(player, 'members'),
        ...(talent ? { active_talent: talent } : {}),
        ...duelState(player),
    };
}

export const pushStats = (player) =>
    pushToClub(player, 'updateGuildStats', { stats: statsOf(player, ownClubId(player)) });
