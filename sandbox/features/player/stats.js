import { announceLevel } from '#features/notices/notices.js';
import { address, clock, gather } from '#sandbox';
import { isLedToLevelThree } from '#features/tutorial/arena.quests.js';
import { describeEnergy, SECONDS_PER_POINT } from './energy.js';

/** The features that introduce themselves once. */
export const INTRODUCTIONS = [
    ...['apartment', 'boyfriend_action', 'boyfriend_get', 'gallery', 'profile', 'events', 'wardrobe'],
    ...['podium', 'contest', 'chat', 'carnival', 'clubs', 'party_center'],
];

const experienceToPass = (level) => 100 * level;

const GUIDED_LEVEL = 3;

// The first play leads her to level 3 in the arena's duels, and its words count on it: until that step, what she earns
// (her purchases, her judgings, her first win) stops a point short of that level.
function experienceAllowed(player, points) {
    if (player.tutorial?.current == null || player.level >= GUIDED_LEVEL || isLedToLevelThree(player)) return points;
    let short = -player.experience - 1;
    for (let level = player.level; level < GUIDED_LEVEL; level += 1) short += experienceToPass(level);
    return Math.max(0, Math.min(points, short));
}

/** Adds experience and returns the number of levels that it brought. */
export function gainExperience(player, points) {
    const before = player.level;
    player.experience += experienceAllowed(player, points);
    while (player.experience >= experienceToPass(player.level)) {
        player.experience -= experienceToPass(player.level++);
        announceLevel(player);
    }
    return player.level - before;
}

/**
 * The player-data answer: all of "player/get/stats", and the "lady_stats" of many actions.
 * A feature adds its own keys ("guild", "daily_wheel" ...) by exporting `stats` from its player.js.
 */
export const playerData = (player) => ({
    name: player.name,
    avatar: address.picture(player.avatar),
    level: String(player.level),
    level_data: {
        remaining_exp_to_level: String(experienceToPass(player.level) - player.experience),
        progress: ((100 * player.experience) / experienceToPass(player.level)).toFixed(2),
    },
    dollars: String(player.dollars),
    credits: String(player.diamonds),
    emeralds: String(player.emeralds),
    emerald_dust: String(player.emeraldDust),
    emerald_dust_target: '10',
    fashion_points: String(player.fashionPoints),
    energy_arena: describeEnergy(player, 'arena'),
    energy_point_fill_time: String(SECONDS_PER_POINT),
    energy_pageant: describeEnergy(player, 'pageant'),
    beauty_pageant_energy_point_fill_time: String(SECONDS_PER_POINT),
    feature_quests_completed: Object.fromEntries(
        INTRODUCTIONS.map((feature) => [feature, player.introductionsSeen.includes(feature)]),
    ),
    server_time: String(clock.now()),
    ...gather('stats', player),
});
