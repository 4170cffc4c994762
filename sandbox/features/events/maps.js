// The map event: zones of squares to open, each hiding a resource or a piece of the zone's clothes. The client
// speaks to it in GraphQL (graphql.routes.js); this is its state and its rules.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { stockOf } from '#features/boosters/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { charge, clock, DAY, DIAMONDS, EMERALDS, HOUR, MINUTE } from '#sandbox';
import { endOf, EVENTS } from './list.js';

export const MAP_EVENT = EVENTS.find(({ type }) => type === 'map');
export const TRY_INTERVAL = 20 * MINUTE;
const MAX_TRIES = 3;
const SQUARE_PRICE = 5;
const BOOSTER = 101;

const NAMES = ['Silk Harbour', 'Pearl Lagoon', 'Velvet Dunes', 'Orchid Cliffs', 'Lantern Market', 'Coral Terraces',
    'Moonlit Pier', 'Amber Grove', 'Crown Summit'];
const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');

/** Resources for the squares without a piece of clothing, in turn; one in each zone holds nothing. */
const RESOURCES = [
    { type: 2, amount: 3 },
    { type: 4, amount: 150 },
    { type: 18, amount: 20 },
    { type: 3, amount: 1 },
    { type: 29, amount: 400 },
];

/** The same order for the same zone, without drawing on the sandbox's chance, which other features' journeys share. */
function scattered(list, seed) {
    const weight = (i) => ((i + 1) * 2654435761 + (seed + 1) * 40503) % 4294967296;
    return list.map((value, i) => [weight(i), value]).sort(([a], [b]) => a - b).map(([, value]) => value);
}

function newZone(index) {
    const size = 3 + (index % 3);
    const regular = [0, 1].map((piece) => ({ item: 3 * index + piece, needed: piece + 1, owned: 0 }));
    const pieces = regular.flatMap(({ item, needed }) => Array(needed).fill(item));
    const squares = scattered([...pieces, null, ...Array(size * size - pieces.length - 1).fill('resource')], index);
    return {
        id: 71 + index,
        name: NAMES[index],
        size,
        opened: [],
        squares,
        regular,
        final: { item: 3 * index + 2 },
        completed: false,
        // The first two are open; the third opens by itself in two hours, and the others in days, or sooner for a price.
        unlockAt: index < 2 ? 0 : clock.now() + (index === 2 ? 2 * HOUR : (index - 1) * DAY),
        unlockPrice: index === 3 ? { credits: 10, emeralds: null } : { credits: null, emeralds: 15 + 5 * index },
        squarePrice: index === 3 ? { credits: 2, emeralds: 0 } : { credits: 0, emeralds: SQUARE_PRICE },
        promoEndsAt: index === 0 ? clock.now() + 10 * MINUTE : 0,
    };
}

export const newMap = (zones) => ({
    zones: Array.from({ length: zones }, (_, index) => newZone(index)),
    tries: { amount: MAX_TRIES, regenAt: 0 },
    activeZoneId: null,
});

export const fresh = () => newMap(5);

/** What stands in for the game's login on the GraphQL address: the cookie that the events list sets. */
export const accessTokenOf = (player) => `map-${player.token}`;

export const presets = {
    ...Object.fromEntries([2, 3, 4, 5, 6, 7, 8, 9].map((zones) => [`map${zones}`, (p) => (p.eventMaps = newMap(zones))])),
    /** The map event ends in half a minute. */
    mapEndingSoon: (player) => (player.eventsList.endings[MAP_EVENT.id] = clock.now() + 30),
    /** She left the map while in its first zone, which she enters again at once. */
    mapInZone: (player) => (player.eventMaps.activeZoneId = player.eventMaps.zones[0].id),
    /** Only the first zone's last piece is still to be found, in a square of its own. */
    mapAlmostDone(player) {
        const [zone] = player.eventMaps.zones;
        const [first, last] = zone.regular;
        first.owned = first.needed;
        last.owned = last.needed - 1;
        zone.squares = zone.squares.map((_, index) => (index === 0 ? last.item : 'resource'));
        zone.opened = zone.squares.map((_, index) => index).filter((index) => index > 1);
    },
    mapWithoutTries: (player) => (player.eventMaps.tries = { amount: 0, regenAt: clock.now() + TRY_INTERVAL }),
};

// Tries come back one at a time.

function regenerate({ tries }) {
    while (tries.amount < MAX_TRIES && clock.now() >= tries.regenAt) {
        tries.amount += 1;
        tries.regenAt += TRY_INTERVAL;
    }
}

export function triesOf(map) {
    regenerate(map);
    const { amount, regenAt } = map.tries;
    return {
        emerald_tries_amount: amount,
        max_emerald_tries_amount: MAX_TRIES,
        time_until_regenerate_emerald_try: amount < MAX_TRIES ? clock.until(regenAt) : 0,
    };
}

// Zones

export const zoneOf = (map, id) => map.zones.find((zone) => zone.id === Number(id));
export const isLocked = (zone) => zone.unlockAt === null || clock.now() < zone.unlockAt;
const neededOf = (zone) => zone.regular.reduce((sum, { needed }) => sum + needed, 0);
const ownedOf = (zone) => zone.regular.reduce((sum, { owned }) => sum + owned, 0);
const dress = (index) => DRESSES[index % DRESSES.length];

export function priceOf(zone) {
    const isPromo = clock.now() < zone.promoEndsAt;
    const price = { ...zone.squarePrice, dollars: null };
    const discounted = isPromo ? { ...price, emeralds: Math.max(1, price.emeralds - 2) } : price;
    return { promo_time_left: clock.until(zone.promoEndsAt), price: discounted, old_price: price };
}

function describeReward(zone, { item, needed = 1, owned = 0 }) {
    const record = describe(dress(item));
    return {
        ...record,
        id: item + 1,
        type: 'clothes',
        type_name: 'Clothes',
        item_type: record.type,
        default_color: Number(record.color),
        fashion_points: fashionPointsOf(dress(item)),
        total_amount: needed,
        owned_amount: zone.completed ? needed : owned,
        zone_id: zone.id,
        reward_type: 1,
        is_promoted: false,
        purchasable: false,
        status: '1',
    };
}

export function describeZone(zone) {
    const completed = Number(zone.completed);
    return {
        id: zone.id,
        name: zone.name,
        is_boyfriend_zone: false,
        is_locked: isLocked(zone),
        is_completed: zone.completed,
        time_left_until_unlocked: zone.unlockAt === null ? 0 : clock.until(zone.unlockAt),
        open_square_price_info: priceOf(zone),
        unlock_price: { ...zone.unlockPrice, dollars: null },
        total_rewards_count: { total: neededOf(zone) + 1, owned: zone.completed ? neededOf(zone) + 1 : ownedOf(zone) },
        rewards: {
            final: [describeReward(zone, { ...zone.final, owned: completed })],
            regular: zone.regular.map((piece) => describeReward(zone, piece)),
        },
    };
}

export function describeMap(player) {
    const map = player.eventMaps;
    const zones = map.zones.map(describeZone);
    const sum = (key) => zones.reduce((total, zone) => total + zone.total_rewards_count[key], 0);
    return {
        TotalRewardsCount: { total: sum('total'), owned: sum('owned') },
        LadyTriesInfo: triesOf(map),
        EventInfo: {
            id: MAP_EVENT.id,
            title: MAP_EVENT.title,
            type: MAP_EVENT.type,
            started_on: clock.date(player.eventsList.startedAt),
            ended_on: clock.date(endOf(player, MAP_EVENT)),
            timeleft: clock.until(endOf(player, MAP_EVENT)),
            emerald_open_square_interval: TRY_INTERVAL,
            active_zone_id: map.activeZoneId,
        },
        ZonesInfo: zones,
    };
}

export function gridOf(zone) {
    return Array.from({ length: zone.size }, (_, x) =>
        Array.from({ length: zone.size }, (_, y) => ({ is_opened: zone.opened.includes(x * zone.size + y) })),
    );
}

// Opening a square

function pay(player, zone) {
    const { price } = priceOf(zone);
    if (player.eventMaps.tries.amount > 0 && price.emeralds > 0) {
        if (player.eventMaps.tries.amount === MAX_TRIES) player.eventMaps.tries.regenAt = clock.now() + TRY_INTERVAL;
        player.eventMaps.tries.amount -= 1;
        return;
    }
    if (price.credits > 0) charge(player, price.credits, DIAMONDS);
    if (price.emeralds > 0) charge(player, price.emeralds, EMERALDS);
}

function resourceReward(player, square) {
    const { type, amount } = RESOURCES[square % RESOURCES.length];
    if (type === 2) reward(player, { emeralds: amount });
    if (type === 4 || type === 29) reward(player, { dollars: amount });
    // The hearts of a square are her lady's, as the fashion points of a piece are.
    if (type === 18) player.fashionPoints += amount;
    if (type !== 3) return { id: square, type, amount, tooltip: null, item: null };
    stockOf(player, BOOSTER).owned += 1;
    const thumb = `img/thumbs/items/item-${BOOSTER}.png`;
    return { id: BOOSTER, type, amount, tooltip: 'Style booster | Style +10 for an hour', item: { thumb, type: 'booster' } };
}

function itemReward(player, zone, piece) {
    const item = dress(piece.item);
    gain(player, item);
    const { default_color: color, ...record } = describeReward(zone, piece);
    return { id: piece.item + 1, type: 1, amount: 1, tooltip: item.name, item: { ...record, color, type: 'clothes' } };
}

/** What the square at x, y holds, which she now has; null when it was already open. */
export function openSquare(player, zone, x, y) {
    regenerate(player.eventMaps);
    const index = x * zone.size + y;
    if (zone.opened.includes(index) || x >= zone.size || y >= zone.size) return { status: '0', rewards: null };
    pay(player, zone);
    zone.opened.push(index);
    const square = zone.squares[index];
    const piece = zone.regular.find(({ item }) => item === square);
    let rewards = [];
    let finalRewards = null;
    if (piece) {
        piece.owned += 1;
        rewards = [itemReward(player, zone, piece)];
        if (!zone.completed && ownedOf(zone) === neededOf(zone)) {
            zone.completed = true;
            finalRewards = [itemReward(player, zone, zone.final)];
        }
    } else if (square === 'resource') {
        rewards = [resourceReward(player, index)];
    }
    return {
        lady_tries_info: triesOf(player.eventMaps),
        open_square_price_info: priceOf(zone),
        squares_left_for_open: zone.size * zone.size - zone.opened.length,
        status: '1',
        warning_messages: [],
        rewards,
        final_rewards: finalRewards,
    };
}

/** The zone opens for its price, or for nothing once its time has come. */
export function unlockZone(player, zone) {
    if (!isLocked(zone)) return { status: '1', message: '' };
    const { credits, emeralds } = zone.unlockPrice;
    if (credits) charge(player, credits, DIAMONDS);
    if (emeralds) charge(player, emeralds, EMERALDS);
    zone.unlockAt = 0;
    return { status: '1', message: '' };
}
