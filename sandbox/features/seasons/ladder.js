// The season's ladder: its rows of chests, their states for a player, and what each gives.

import { clothesFor, describe, gain } from '#features/avatar/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { clock, DAY } from '#sandbox';

const DRESS = 9;
const SHOES = 18;

/** The keys of each regular row; the last entry is the bonus row's, the keys of each further bonus chest. */
export const SEASONS = {
    current: { id: 7, goals: [10, 25, 45, 70, 100, 135, 175, 220, 270, 325, 40], days: 30 },
    past: { id: 6, goals: [10, 30, 60, 100, 30], days: 30 },
    /** The shortest a season can be: one level and the bonus row. */
    short: { id: 8, goals: [30, 15], days: 7 },
    /** The longest: thirty levels and the bonus row. */
    long: { id: 9, goals: [...Array.from({ length: 30 }, (_, row) => 10 * (row + 1) * (row + 2) / 2), 60], days: 60 },
};

const money = (type, amount, tooltip) => ({ type: String(type), amount: String(amount), tooltip });
const clothes = (kind, index) => ({ kind, index });

/** What the chests of each row hold, free then premium; a row beyond the list takes the last. */
const FREE = [
    [money(4, 500, 'Dollars')],
    [money(2, 5, 'Emeralds'), money(4, 300, 'Dollars')],
    [clothes(SHOES, 2)],
    [money(17, 2, 'Diamonds')],
    [money(4, 1000, 'Dollars'), money(2, 5, 'Emeralds')],
];
const PREMIUM = [
    [money(17, 5, 'Diamonds'), money(4, 1000, 'Dollars')],
    [clothes(DRESS, 3), money(2, 10, 'Emeralds')],
    [
        { type: '28', amount: '1', tooltip: 'A mystery item', reward: [{ item: clothes(DRESS, 5) }] },
        money(17, 3, 'Diamonds'),
    ],
    [money(2, 15, 'Emeralds'), money(4, 2000, 'Dollars'), money(17, 5, 'Diamonds'), money(18, 40, 'Fashion points')],
];

function itemRecord({ kind, index }) {
    const item = clothesFor('lady', kind)[index];
    return { ...describe(item), item };
}

/** A chest's rewards as the client reads them. */
function describeRewards(list) {
    return list.map((entry) => {
        if (entry.kind) {
            const { item, ...record } = itemRecord(entry);
            return { type: '1', amount: '1', tooltip: record.name, item: record };
        }
        if (entry.reward) {
            const { item, ...record } = itemRecord(entry.reward[0].item);
            return { ...entry, reward: [{ item: record }] };
        }
        return entry;
    });
}

/** Pays a chest's rewards, and returns what it gave. */
export function payRewards(player, list) {
    const given = describeRewards(list);
    for (const entry of list) {
        const clothing = entry.kind ? entry : entry.reward?.[0].item;
        if (clothing) gain(player, clothesFor('lady', clothing.kind)[clothing.index]);
    }
    const amounts = {};
    const KINDS = { 2: 'emeralds', 4: 'dollars', 17: 'diamonds' };
    for (const entry of list) if (KINDS[entry.type]) amounts[KINDS[entry.type]] = Number(entry.amount);
    reward(player, amounts);
    for (const entry of list) if (entry.type === '18') player.fashionPoints += Number(entry.amount);
    return given;
}

export function rewardsOf(column, row) {
    const chests = column === 'free' ? FREE : PREMIUM;
    return chests[row % chests.length];
}

/**
 * The season's state for her: her keys, her pass and what she has claimed. The current season's pass is the store's
 * product, which the VIP shop's delivery records.
 */
export const seasonOf = (player, isPast) =>
    isPast ? player.pastSeason : { ...player.season, premium: player.hasSeasonPass };
/** The ladder of her past season, or of the current one, which a preset may make the shortest or the longest. */
export const definitionOf = (isPast, player) => (isPast ? SEASONS.past : SEASONS[player.season.ladder ?? 'current']);

const regularGoals = ({ goals }) => goals.slice(0, -1);
const bonusSpan = ({ goals }) => goals.at(-1);

export function bonusEarned(definition, keys) {
    const last = regularGoals(definition).at(-1);
    return keys < last ? 0 : Math.floor((keys - last) / bonusSpan(definition));
}

export function unclaimedBonus(definition, season, column) {
    return Math.max(0, bonusEarned(definition, season.keys) - season.bonusClaimed[column]);
}

function statusOf(definition, season, column, row) {
    const regular = regularGoals(definition);
    if (row === regular.length) {
        const opens = column === 'free' || season.premium;
        return opens && unclaimedBonus(definition, season, column) > 0 ? 1 : 0;
    }
    if (season.claimed[column].includes(row)) return 2;
    const opens = column === 'free' || season.premium;
    return opens && season.keys >= regular[row] ? 1 : 0;
}

export const chestId = (definition, column, row) => `${definition.id}-${column}-${row}`;

export function chestsOf(definition, season, column) {
    return definition.goals.map((goal, row) => ({
        id: chestId(definition, column, row),
        type: column === 'free' ? 1 : 2,
        status: statusOf(definition, season, column, row),
        progress: goal,
        is_chest_repeatable: row === definition.goals.length - 1,
        rewards: describeRewards(rewardsOf(column, row)),
    }));
}

/** How far she is toward her next chest, and what the keys missing to it cost. */
export function nextChest(definition, season) {
    const regular = regularGoals(definition);
    const next = regular.findIndex((goal) => season.keys < goal);
    const level = next === -1 ? '' : String(next + 1);
    const below = next <= 0 ? 0 : regular[next - 1];
    const span = next === -1 ? bonusSpan(definition) : regular[next] - below;
    const progress = next === -1 ? (season.keys - regular.at(-1)) % span : season.keys - below;
    const missing = span - progress;
    return {
        next_level: level,
        next_chest_requirements: {
            current_progress: String(progress),
            next_chest_progress: String(span),
            keys_needed: String(missing),
            diamonds: String(missing * 2),
        },
    };
}

export function unclaimedCount(definition, season) {
    let count = 0;
    for (const column of ['free', 'premium'])
        for (const chest of chestsOf(definition, season, column))
            if (chest.status === 1 && !chest.is_chest_repeatable) count++;
    count += unclaimedBonus(definition, season, 'free');
    if (season.premium) count += unclaimedBonus(definition, season, 'premium');
    return count;
}

export function seasonChestsData(definition, season) {
    return {
        ...nextChest(definition, season),
        unclaimed_repeatable_count: String(unclaimedBonus(definition, season, 'free')),
        unclaimed_premium_repeatable_count: String(unclaimedBonus(definition, season, 'premium')),
        total_unclaimed_count: String(unclaimedCount(definition, season)),
        free: chestsOf(definition, season, 'free'),
        premium: chestsOf(definition, season, 'premium'),
    };
}

export const seasonEndsIn = (season) => clock.until(season.endsAt);
export const newSeasonEnd = () => clock.now() + 12 * DAY;
