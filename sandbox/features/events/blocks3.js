// The blocks3 event: a wheel of ten zones picks the next block puzzle; once all ten are done, the final reward in
// its middle is claimed.

import { charge, clock, DIAMONDS, HOUR, refuse } from '#sandbox';
import { EVENTS } from './list.js';
import * as puzzles from './puzzles.js';

export const BLOCKS3_EVENT = EVENTS.find(({ type }) => type === 'blocks3');

const ZONES = 10;
const TRIES = 25;
const SPIN_PRICE = 15;
const FREE_SPIN_EVERY = 8 * HOUR;
const FINAL_ITEM = 60;

const newZoneState = (index) => ({ id: index + 1, done: false, rewards: puzzles.newRewards(index + 20, 5) });

export const fresh = () => ({
    zones: Array.from({ length: ZONES }, (_, index) => newZoneState(index)),
    weapons: { bomb: 1, 'color-bomb': 0, hammer: 1 },
    active: null,
    freeSpinAt: 0,
    spins: 0,
    finalClaimed: false,
});

export const presets = {
    /** The blocks3 event ends in half a minute. */
    blocks3EndingSoon: (player) => (player.eventsList.endings[BLOCKS3_EVENT.id] = clock.now() + 30),
    /** Every zone is done, and the final reward waits in the wheel's middle. */
    blocks3AllDone: (player) => player.blocks3.zones.forEach((zone) => (zone.done = true)),
    /** The free spin has been taken. */
    blocks3PaidSpin: (player) => (player.blocks3.freeSpinAt = clock.now() + FREE_SPIN_EVERY),
    /** In zone 1 with no moves left. */
    blocks3WithoutMoves(player) {
        const state = player.blocks3;
        state.active = { ...newGame(state.zones[0]), tries: 0 };
    },
    /** In zone 4, whose last reward needs one more block. */
    blocks3InZone(player) {
        const state = player.blocks3;
        const zone = state.zones[3];
        zone.rewards.forEach((reward, n) => (reward.owned = n < 2));
        const [color] = Object.keys(zone.rewards[2].needs);
        zone.rewards[2].needs = { [color]: 1 };
        state.active = newGame(zone);
    },
};

function newGame(zone) {
    const game = { id: zone.id, seed: 1231 * zone.id, colors: 5, tries: TRIES, progress: puzzles.noProgress(5) };
    puzzles.newGrid(game);
    return game;
}

const zoneOf = (state, id) => state.zones.find((zone) => zone.id === id);
const isCompleted = (state) => state.zones.every(({ done }) => done);

export function describe(player) {
    const state = player.blocks3;
    if (state.active) {
        const zone = zoneOf(state, state.active.id);
        return {
            activeZoneId: String(state.active.id),
            ...puzzles.describeGame({ ...state.active, rewards: zone.rewards, weapons: state.weapons }),
        };
    }
    const final = puzzles.describeReward({ item: FINAL_ITEM, owned: state.finalClaimed });
    return {
        activeZoneId: 'false',
        zones: state.zones.map((zone) => ({
            zone_id: zone.id,
            completed: zone.done ? '1' : '0',
            rewards_taken: String(zone.rewards.filter(({ owned }) => owned).length),
            rewards_total: String(zone.rewards.length),
        })),
        eventCompleted: isCompleted(state) ? 'true' : 'false',
        finalRewardClaimed: state.finalClaimed ? 'true' : 'false',
        freeSpin: clock.now() >= state.freeSpinAt ? 'true' : 'false',
        spinPrice: String(SPIN_PRICE),
        finalReward: final,
    };
}

export const PRICES = {
    bomb: puzzles.packages([[1, 8], [3, 20], [5, 30]]),
    'color-bomb': puzzles.packages([[1, 10], [3, 25], [5, 40]]),
    hammer: puzzles.packages([[1, 6], [3, 15], [5, 22]]),
    triesPackagePrice: puzzles.packages([[5, 10], [10, 18], [20, 30]]),
};

export function buy(player, key, amount) {
    const price = PRICES[key][amount] ?? refuse('There is no such package.');
    charge(player, price.price, DIAMONDS);
}

/** The next zone that is not done, in an order of its own. */
export function spin(player, isFree) {
    const state = player.blocks3;
    if (state.active) refuse('Finish the zone that you are in first.');
    if (isCompleted(state)) refuse('Every zone is done.');
    if (isFree) {
        if (clock.now() < state.freeSpinAt) refuse('The free spin is not back yet.');
        state.freeSpinAt = clock.now() + FREE_SPIN_EVERY;
    } else {
        charge(player, SPIN_PRICE, DIAMONDS);
    }
    const open = state.zones.filter(({ done }) => !done);
    const zone = open[(state.spins++ * 7) % open.length];
    state.active = newGame(zone);
    return zone.id;
}

export function tap(player, x, y, weapon) {
    const state = player.blocks3;
    const game = state.active ?? refuse('You are in no zone.');
    if (!game.grid[x]?.[y]) refuse('There is no such block.');
    if (weapon) {
        if (!(state.weapons[weapon] > 0)) refuse('You have none of these left.');
        state.weapons[weapon] -= 1;
    } else {
        if (game.tries < 1) refuse('You have no moves left.');
        if (!puzzles.hasNeighbour(game.grid, x, y)) refuse('That block stands alone.');
        game.tries -= 1;
    }
    const progress = puzzles.removeAndRefill(game, puzzles.targets(game.grid, x, y, weapon));
    const zone = zoneOf(state, game.id);
    const completed = puzzles.count(player, { ...game, rewards: zone.rewards }, progress);
    if (completed) {
        zone.done = true;
        state.active = null;
    }
    return { progress, tries_left: game.tries, weapon: { ...state.weapons }, zoneMap: game.grid, completed: completed ? '1' : '0' };
}

export function claim(player) {
    const state = player.blocks3;
    if (!isCompleted(state)) refuse('Complete every zone first.');
    if (state.finalClaimed) refuse('The final reward is yours already.');
    state.finalClaimed = true;
    puzzles.ownFinal(player, FINAL_ITEM);
}
