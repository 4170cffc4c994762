// The teleport event: from a machine she travels, for diamonds, into a zone of hidden squares, where she opens one
// square at a time until she has found the zone's rewards. Its routes are in teleport.routes.js.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { charge, clock, DIAMONDS, EMERALDS, HOUR, MINUTE, refuse } from '#sandbox';
import { EVENTS, runningEvent } from './list.js';

export const TELEPORT_EVENT = EVENTS.find(({ type }) => type === 'teleport');
export const NOT_IN_ZONE = -1;
export const TRAVEL_PRICE = 10;
const EMPTY = 0;
const REWARD = 1;
const NEXT_TO_REWARD = 2;

const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');

/** Each zone hides its rewards, one square for each piece; the final reward comes once all are found. */
export const ZONES = [
    { id: 1, title: 'Crystal Runway', rows: 3, columns: 4, rewards: [{ dress: 4, needed: 1 }, { dress: 5, needed: 2 }], final: 6 },
    { id: 2, title: 'Velvet Backstage', rows: 4, columns: 4, rewards: [{ dress: 7, needed: 2 }, { dress: 8, needed: 1 }], final: 9 },
    { id: 3, title: 'Golden Atelier', rows: 4, columns: 5, rewards: [{ dress: 10, needed: 1 }, { dress: 11, needed: 1 }, { dress: 12, needed: 1 }], final: 13 },
];
const ZONE_DURATION = 2 * HOUR;
const SQUARE_PRICE = 5;
const FREE_INTERVAL = 30 * MINUTE;

export const fresh = () => ({ zone: NOT_IN_ZONE, found: {}, completed: [], visit: null });

const dress = (index) => DRESSES[index % DRESSES.length];
export const zoneById = (id) => ZONES.find((zone) => zone.id === Number(id));
const neededOf = (zone) => zone.rewards.reduce((sum, { needed }) => sum + needed, 0);
const foundOf = (state, zone, index) => state.found[`${zone.id}-${index}`] ?? 0;
const ownedOf = (state, zone) => zone.rewards.reduce((sum, _, index) => sum + foundOf(state, zone, index), 0);

/** Where the reward squares lie, the same for the same zone. */
function rewardSquares(zone) {
    const count = zone.rows * zone.columns;
    const squares = [];
    for (let step = 0; squares.length < neededOf(zone); step += 1) {
        const square = (step * 7 + zone.id * 5 + 3) % count;
        if (!squares.includes(square)) squares.push(square);
    }
    return squares;
}

function newGrid(zone) {
    const rewards = rewardSquares(zone);
    const grid = Array.from({ length: zone.rows }, (_, row) =>
        Array.from({ length: zone.columns }, (_, column) => (rewards.includes(row * zone.columns + column) ? REWARD : EMPTY)),
    );
    for (const [row, line] of grid.entries()) {
        for (const [column, content] of line.entries()) {
            if (content === EMPTY && neighbours(zone, row * zone.columns + column).some((n) => contentAt(grid, zone, n) === REWARD))
                grid[row][column] = NEXT_TO_REWARD;
        }
    }
    return grid;
}

/** Squares count from 0 here, and from 1 for the client. */
const contentAt = (grid, zone, square) => grid[Math.floor(square / zone.columns)][square % zone.columns];

function neighbours(zone, square) {
    const row = Math.floor(square / zone.columns);
    const column = square % zone.columns;
    return [
        [row - 1, column], [row + 1, column], [row, column - 1], [row, column + 1],
    ].filter(([r, c]) => r >= 0 && r < zone.rows && c >= 0 && c < zone.columns).map(([r, c]) => r * zone.columns + c);
}

function rewardRecord(zone, index) {
    const record = describe(dress(zone.rewards[index].dress));
    return { ...record, type: 'clothes', item_type: record.type, fashion_points: String(fashionPointsOf(dress(zone.rewards[index].dress))) };
}

function finalRecord(zone) {
    const record = describe(dress(zone.final));
    return { ...record, type: 'clothes', item_type: record.type, fashion_points: String(fashionPointsOf(dress(zone.final))) };
}

function describeZoneData(zone) {
    return {
        id: zone.id,
        event_id: TELEPORT_EVENT.id,
        duration: ZONE_DURATION,
        position_price: SQUARE_PRICE,
        position_free_interval: FREE_INTERVAL,
        title: zone.title,
        rewards: zone.rewards.map((_, index) => ({ id: index + 1, type: 'clothes', color: rewardRecord(zone, index).color })),
        final_reward: [{ id: zone.final, type: 'clothes', color: finalRecord(zone).color }],
    };
}

/** A zone whose time ran out while she was away is left. */
function settle(state) {
    if (state.visit && clock.now() >= state.visit.endsAt) leaveZone(state);
}

export function leaveZone(state) {
    state.visit = null;
    state.zone = NOT_IN_ZONE;
}

export function describeData(player) {
    if (!runningEvent(player, TELEPORT_EVENT.id)) refuse('This event is over.');
    const state = player.eventTeleport;
    settle(state);
    return { zone: state.zone, zones: Object.fromEntries(ZONES.map((zone) => [`zone_${zone.id}`, describeZoneData(zone)])) };
}

export function describeMachine(player) {
    if (!runningEvent(player, TELEPORT_EVENT.id)) refuse('This event is over.');
    const state = player.eventTeleport;
    return {
        travelPrice: String(TRAVEL_PRICE),
        zonesRewardsStatistics: Object.fromEntries(
            ZONES.map((zone) => [String(zone.id), { owned: ownedOf(state, zone), all: neededOf(zone) }]),
        ),
    };
}

function visitOf(player) {
    if (!runningEvent(player, TELEPORT_EVENT.id)) refuse('This event is over.');
    const state = player.eventTeleport;
    settle(state);
    if (!state.visit) refuse('She is not in a zone.');
    return state.visit;
}

const isFree = (visit) => clock.now() >= visit.nextFreeAt;
const priceOf = (visit) => ({ amount: isFree(visit) ? 0 : SQUARE_PRICE, currency: Number(EMERALDS) });

function describeGrid(visit) {
    const rows = visit.grid.map((line) => Object.fromEntries(line.map((content, column) => [String(column + 1), content])));
    return {
        grid: Object.fromEntries(rows.map((row, index) => [String(index + 1), row])),
        openedPositions: visit.opened,
        revealedPositions: visit.revealed,
    };
}

export function describeVisit(player) {
    const state = player.eventTeleport;
    const visit = visitOf(player);
    const zone = zoneById(visit.zoneId);
    return {
        ...describeGrid(visit),
        selectedZone: zone.id,
        timeLeftInZone: String(clock.until(visit.endsAt)),
        timeToFreeTry: String(clock.until(visit.nextFreeAt)),
        finalReward: [finalRecord(zone)],
        reward: zone.rewards.map((piece, index) => ({
            ...rewardRecord(zone, index),
            numOwned: foundOf(state, zone, index),
            numAll: piece.needed,
        })),
        positionPrice: priceOf(visit),
    };
}

export function enterZone(player, id) {
    if (!runningEvent(player, TELEPORT_EVENT.id)) refuse('This event is over.');
    const state = player.eventTeleport;
    settle(state);
    const zone = zoneById(id) ?? refuse('There is no such zone.');
    if (state.visit) refuse('She is in a zone already.');
    if (ownedOf(state, zone) >= neededOf(zone)) refuse('This zone is complete.');
    if (player.diamonds < TRAVEL_PRICE) refuse("You don't have enough diamonds.", { code: 'not_enough_credits' });
    charge(player, TRAVEL_PRICE, DIAMONDS);
    state.zone = zone.id;
    state.visit = { zoneId: zone.id, endsAt: clock.now() + ZONE_DURATION, nextFreeAt: clock.now(), grid: newGrid(zone), opened: [], revealed: [] };
}

function pay(player, visit) {
    if (isFree(visit)) {
        visit.nextFreeAt = clock.now() + FREE_INTERVAL;
        return;
    }
    if (player.emeralds + player.diamonds < SQUARE_PRICE) {
        refuse("You don't have enough diamonds.", { code: 'not_enough_credits' });
    }
    charge(player, SQUARE_PRICE, EMERALDS);
}

/** The piece that the next reward square gives: the first that is still missing. */
function nextPiece(state, zone) {
    return zone.rewards.findIndex((piece, index) => foundOf(state, zone, index) < piece.needed);
}

export function openPosition(player, position) {
    const state = player.eventTeleport;
    const visit = visitOf(player);
    const zone = zoneById(visit.zoneId);
    const square = position - 1;
    if (!(square >= 0 && square < zone.rows * zone.columns)) refuse('There is no such square.', { 0: 'position' });
    if (visit.opened.includes(position)) refuse('That square is open.', { 0: 'opened' });
    pay(player, visit);
    visit.opened.push(position);
    if (!visit.revealed.includes(position)) visit.revealed.push(position);
    const content = contentAt(visit.grid, zone, square);
    if (content === NEXT_TO_REWARD) {
        for (const next of neighbours(zone, square)) {
            if (contentAt(visit.grid, zone, next) !== NEXT_TO_REWARD && !visit.revealed.includes(next + 1))
                visit.revealed.push(next + 1);
        }
    }
    let won = false;
    let finalReward;
    const piece = content === REWARD ? nextPiece(state, zone) : -1;
    if (piece >= 0) {
        state.found[`${zone.id}-${piece}`] = foundOf(state, zone, piece) + 1;
        gain(player, dress(zone.rewards[piece].dress));
        won = rewardRecord(zone, piece);
        if (ownedOf(state, zone) === neededOf(zone)) {
            gain(player, dress(zone.final));
            finalReward = { message: `You found every reward of ${zone.title}!`, rewards: [finalRecord(zone)] };
            state.completed.push(zone.id);
            leaveZone(state);
        }
    }
    return {
        ...describeGrid(visit),
        timeToFreeTry: String(clock.until(visit.nextFreeAt)),
        reward: won,
        positionPrice: priceOf(visit),
        ...(finalReward ? { final_reward: finalReward } : {}),
    };
}

export const hasFreeTry = (player) => {
    const { visit } = player.eventTeleport;
    return Boolean(visit) && clock.now() < visit.endsAt && isFree(visit);
};

/** Takes her into the first zone for a preset, at no cost, unless a preset given before has her there already. */
function inFirstZone(player) {
    if (player.eventTeleport.visit) return;
    enterZone(player, 1);
    player.diamonds += TRAVEL_PRICE;
}

export const presets = {
    /** She is in the first zone, with its free try taken. */
    teleportInZone(player) {
        inFirstZone(player);
        player.eventTeleport.visit.nextFreeAt = clock.now() + 20 * MINUTE;
    },
    /** In the first zone, whose time runs out in half a minute. */
    teleportZoneEndingSoon(player) {
        presets.teleportInZone(player);
        player.eventTeleport.visit.endsAt = clock.now() + 30;
    },
    /** In the first zone, with no free try and neither emeralds nor diamonds to pay for one. */
    teleportBroke(player) {
        presets.teleportInZone(player);
        player.emeralds = 0;
        player.diamonds = 2;
    },
    /** In the first zone, with only its last piece missing, whose square shows its hint. */
    teleportAlmostDone(player) {
        const zone = ZONES[0];
        player.eventTeleport.found = { '1-0': 1, '1-1': 1 };
        inFirstZone(player);
        const { visit } = player.eventTeleport;
        const last = rewardSquares(zone).at(-1);
        visit.opened = rewardSquares(zone).slice(0, -1).map((square) => square + 1);
        visit.revealed = [...visit.opened, last + 1];
    },
    /** The teleport event ends in half a minute. */
    teleportEndingSoon: (player) => (player.eventsList.endings[TELEPORT_EVENT.id] = clock.now() + 30),
};
