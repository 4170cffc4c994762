// The day's quests and chests, which start over as the game's day turns.

import { dayNumber } from '#features/wheel/day.js';
import { isRunning } from './player.js';

/** `score` is where a fresh day starts; the veteran has progress of her own. */
export const QUESTS = [
    { id: '400001', type: '4', title: 'Win 3 duels in the arena', required: 3, keys: 5 },
    { id: '400014', type: '4', title: 'Judge 5 looks at the pageant', required: 5, keys: 5 },
    { id: '400021', type: '4', title: 'Spin the daily wheel', required: 1, keys: 3 },
    { id: '400013', type: '4', title: 'Have a look at your popularity', required: 1, keys: 2 },
    { id: '400026', type: '13', title: 'Follow Velmora on Facebook', required: 1, keys: 10 },
    { id: '400023', type: '4', title: 'Dress up in your wardrobe', required: 1, keys: 4 },
];

export const DAILY_CHESTS = [
    {
        id: 'd1',
        required: 10,
        rewards: [{ type: '4', amount: '300', tooltip: 'Dollars' }, { type: '2', amount: '3', tooltip: 'Emeralds' }],
    },
    {
        id: 'd2',
        required: 20,
        rewards: [{ type: '2', amount: '5', tooltip: 'Emeralds' }, { type: '4', amount: '500', tooltip: 'Dollars' }],
    },
    {
        id: 'd3',
        required: 30,
        rewards: [{ type: '17', amount: '2', tooltip: 'Diamonds' }, { type: '4', amount: '800', tooltip: 'Dollars' }],
    },
];

/** The day's state, started over when the day has turned. */
export function dayOf(player) {
    const { daily } = player;
    const today = dayNumber(player);
    if (daily.day === null) daily.day = today;
    if (daily.day !== today) Object.assign(daily, { day: today, keys: 0, quests: {}, chestsClaimed: [] });
    return daily;
}

export function questState(player, quest) {
    const state = dayOf(player).quests[quest.id] ?? { score: 0 };
    const score = Math.min(state.score, quest.required);
    const status = state.claimed ? 5 : score >= quest.required ? 4 : 1;
    return { score, status };
}

export function chestStatus(player, chest) {
    const daily = dayOf(player);
    if (daily.chestsClaimed.includes(chest.id)) return 5;
    return daily.keys >= chest.required ? 4 : 1;
}

export function dailyCounts(player) {
    return {
        quests: QUESTS.filter((quest) => questState(player, quest).status === 4).length,
        chests: DAILY_CHESTS.filter((chest) => chestStatus(player, chest) === 4).length,
    };
}

/** What a win in the arena and a judging at the pageant give, as the tasks show it. */
export const KEYS_REWARD = { arenaWon: 2, pageantJudge: 1 };

/** Keys that she wins count for the day and, while one runs, for the season. */
export function gainKeys(player, keys) {
    if (!(keys > 0)) return;
    dayOf(player).keys += keys;
    if (isRunning(player)) player.season.keys += keys;
}

/** A quest that the game counts elsewhere moves on. */
export function advanceQuest(player, id, by = 1) {
    const daily = dayOf(player);
    const state = (daily.quests[id] ??= { score: 0 });
    state.score += by;
}
