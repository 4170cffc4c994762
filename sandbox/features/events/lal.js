// The levels-and-lives event: six zones on a map, each a block puzzle, entered with one of five lives that come
// back one at a time.

import { charge, clock, DIAMONDS, EMERALDS, MINUTE, refuse } from '#sandbox';
import { EVENTS } from './list.js';
import * as puzzles from './puzzles.js';

export const LAL_EVENT = EVENTS.find(({ type }) => type === 'levelsandlives');
export const MAX_LIVES = 5;
export const LIFE_INTERVAL = 20 * MINUTE;
const ZONES = 6;
const TRIES = 20;
const FINAL_ITEM = 40;

export const fresh = () => ({
    lives: MAX_LIVES,
    nextLifeAt: 0,
    done: [],
    weapons: { bomb: 1, 'color-bomb': 1, hammer: 0 },
    active: null,
    finalClaimed: false,
});

export const presets = {
    /** The levels-and-lives event ends in half a minute. */
    lalEndingSoon: (player) => (player.eventsList.endings[LAL_EVENT.id] = clock.now() + 30),
    lalWithoutLives: (player) => Object.assign(player.levelsAndLives, { lives: 0, nextLifeAt: clock.now() + LIFE_INTERVAL }),
    /** The last zone is left, and one more reward wins it and the event. */
    lalLastZone(player) {
        const state = player.levelsAndLives;
        state.done = [0, 1, 2, 3, 4];
        state.active = newZone(5);
        state.active.rewards.forEach((reward, n) => (reward.owned = n < 2));
        const [color] = Object.keys(state.active.rewards[2].needs);
        state.active.rewards[2].needs = { [color]: 1 };
    },
    lalWithoutMoves: (player) => {
        player.levelsAndLives.active = newZone(0);
        player.levelsAndLives.active.tries = 0;
    },
};

function newZone(index) {
    const zone = { index, seed: 977 * (index + 1), colors: 5, tries: TRIES };
    puzzles.newGrid(zone);
    zone.rewards = puzzles.newRewards(index, zone.colors);
    zone.progress = puzzles.noProgress(zone.colors);
    return zone;
}

/** Lives come back one at a time while she has fewer than five. */
export function livesOf(state) {
    while (state.lives < MAX_LIVES && state.nextLifeAt && clock.now() >= state.nextLifeAt) {
        state.lives += 1;
        state.nextLifeAt = state.lives < MAX_LIVES ? state.nextLifeAt + LIFE_INTERVAL : 0;
    }
    return state.lives;
}

const stateOf = (index, state) => (state.done.includes(index) ? 2 : index === 0 || state.done.includes(index - 1) ? 1 : 0);

/** The map's places: up the screen in a zigzag. The client reads "top" across and "left" up. */
function describeZone(index, state) {
    const across = index % 2 === 0 ? 0.28 : 0.72;
    const up = 0.1 + (0.78 * index) / (ZONES - 1);
    return { top: 95 - 100 * across, left: 100 - 100 * up, number: String(index + 1), active: stateOf(index, state) };
}

export function describe(player) {
    const state = player.levelsAndLives;
    if (state.active) return { activeZoneId: String(state.active.index), ...puzzles.describeGame({ ...state.active, weapons: state.weapons }) };
    const lives = livesOf(state);
    return {
        activeZoneId: 'false',
        final_reward: {
            data: [puzzles.describeReward({ item: FINAL_ITEM, owned: state.finalClaimed })],
            finalRewardClaimed: state.finalClaimed ? 'true' : 'false',
        },
        lives: { lives, initialLives: MAX_LIVES },
        zones: Array.from({ length: ZONES }, (_, index) => describeZone(index, state)),
        counter: lives < MAX_LIVES ? { status: '1', counter: clock.until(state.nextLifeAt) } : { status: '0' },
    };
}

export const PRICES = {
    bomb: puzzles.packages([[1, 8], [3, 20], [5, 30]], DIAMONDS),
    'color-bomb': puzzles.packages([[1, 10], [3, 25], [5, 40]], DIAMONDS),
    hammer: puzzles.packages([[1, 30], [3, 80], [5, 120]], EMERALDS),
    tries: puzzles.packages([[5, 40], [10, 70], [20, 120]], EMERALDS),
    lives: puzzles.packages([[1, 6], [3, 15], [5, 22]], DIAMONDS),
};

export function pay(player, key, amount) {
    const price = PRICES[key][amount] ?? refuse('There is no such package.');
    charge(player, price.price, price.currency);
}

export function select(player, index) {
    const state = player.levelsAndLives;
    if (state.active) refuse('Finish the zone that you are in first.');
    if (stateOf(index, state) !== 1) refuse('This zone is not open.');
    if (livesOf(state) < 1) refuse('You have no lives left.');
    if (state.lives === MAX_LIVES) state.nextLifeAt = clock.now() + LIFE_INTERVAL;
    state.lives -= 1;
    state.active = newZone(index);
}

export function tap(player, x, y, weapon) {
    const state = player.levelsAndLives;
    const zone = state.active ?? refuse('You are in no zone.');
    if (!zone.grid[x]?.[y]) refuse('There is no such block.');
    if (weapon) {
        if (!(state.weapons[weapon] > 0)) refuse('You have none of these left.');
        state.weapons[weapon] -= 1;
    } else {
        if (zone.tries < 1) refuse('You have no moves left.');
        if (!puzzles.hasNeighbour(zone.grid, x, y)) refuse('That block stands alone.');
        zone.tries -= 1;
    }
    const progress = puzzles.removeAndRefill(zone, puzzles.targets(zone.grid, x, y, weapon));
    const completed = puzzles.count(player, zone, progress);
    const answer = { progress, tries_left: zone.tries, weapon: { ...state.weapons }, zoneMap: zone.grid };
    let finalClaimed = false;
    if (completed) {
        state.done.push(zone.index);
        state.active = null;
        if (state.done.length === ZONES && !state.finalClaimed) {
            state.finalClaimed = finalClaimed = true;
            puzzles.ownFinal(player, FINAL_ITEM);
        }
    }
    return { ...answer, final_reward_claimed: finalClaimed ? 'true' : 'false', completed: completed ? '1' : '0' };
}
