import { clock } from '#sandbox';
import { untilDayEnd } from '#features/wheel/day.js';
import { dailyCounts } from './quests.js';
import { definitionOf, newSeasonEnd, nextChest, seasonEndsIn, seasonOf, unclaimedCount } from './ladder.js';

const emptySeason = () => ({
    keys: 0,
    claimed: { free: [], premium: [] },
    bonusClaimed: { free: 0, premium: 0 },
});

/**
 * `season` and `pastSeason` hold her keys and what she has claimed of each ladder, and the past one her pass (the
 * current one's is `hasSeasonPass`, which the store delivers); `daily` the day's keys, the quests' states by id and
 * the day's chests that she has claimed.
 */
export const fresh = () => ({
    season: { ...emptySeason(), endsAt: null },
    pastSeason: { ...emptySeason(), premium: false },
    daily: { day: null, keys: 0, quests: {}, chestsClaimed: [] },
});

export const veteran = () => ({
    season: { keys: 42, claimed: { free: [0], premium: [] } },
    pastSeason: { keys: 75, premium: true, claimed: { free: [0, 1], premium: [0] } },
    daily: { keys: 12, quests: { 400001: { score: 3 }, 400013: { score: 1 }, 400023: { score: 1, claimed: true } } },
});

export const presets = {
    /** No season runs. */
    noSeason: (player) => (player.season.endsAt = 0),
    /** The pass is hers. */
    seasonPass: (player) => (player.hasSeasonPass = true),
    /** She has passed every regular goal and earns the bonus chests. */
    bonusLevel: (player) => Object.assign(player.season, { keys: 372 }),
    /** The season has one level and its bonus row. */
    shortSeason: (player) =>
        Object.assign(player.season, { ladder: 'short', keys: 12, claimed: { free: [], premium: [] } }),
    /** The season has thirty levels and its bonus row. */
    longSeason: (player) => Object.assign(player.season, { ladder: 'long', keys: 1234 }),
    /** The day's keys have reached the last daily chest's goal, with a quest left to claim. */
    dailyKeysFull: (player) => Object.assign(player.daily, { keys: 30 }),
    /** Nothing of the past season is left to claim. */
    pastClaimed: (player) => Object.assign(player.pastSeason, { claimed: { free: [0, 1, 2, 3], premium: [] } }),
};

export function isRunning(player) {
    if (player.season.endsAt === 0) return false;
    if (player.season.endsAt === null || clock.until(player.season.endsAt) <= 0) player.season.endsAt = newSeasonEnd();
    return true;
}

export function stats(player) {
    const daily = dailyCounts(player);
    const quests = {
        daily_quests_data: {
            reset_daily_quests_time_left: String(untilDayEnd(player)),
            claimable_quests_info: { tasks_for_claim: String(daily.quests), chests_for_claim: String(daily.chests) },
        },
    };
    if (!isRunning(player)) return { ...quests, fashion_season_data: { status: '0' } };
    const definition = definitionOf(false, player);
    return {
        ...quests,
        fashion_season_data: {
            status: '1',
            season_id: String(definition.id),
            time_left: String(seasonEndsIn(player.season)),
            is_premium_active: player.hasSeasonPass,
            lady_progress: String(player.season.keys),
            season_chests_data: {
                seasons_total_unclaimed_count: String(unclaimedCount(definition, seasonOf(player, false)) +
                    unclaimedCount(definitionOf(true, player), player.pastSeason)),
                ...nextChest(definition, seasonOf(player, false)),
            },
        },
    };
}

export function badges(player) {
    const daily = dailyCounts(player);
    return {
        daily_quests_tasks_for_claim: String(daily.quests),
        daily_quests_chests_for_claim: String(daily.chests),
        total_unclaimed_chests_count: isRunning(player)
            ? String(unclaimedCount(definitionOf(false, player), seasonOf(player, false)))
            : '0',
    };
}
