// The fashion machine: a board of 25 numbers, five reels, and components for every line. A cell is collected when
// its reel shows its number, or a joker covers it; each reel of a spin collects one cell, so every number that a spin
// lights can be taken.

import { charge, DIAMONDS, DOLLARS, EMERALDS, random, refuse } from '#sandbox';
import { spendEnergy } from '#features/player/energy.js';

export const SIZE = 5;
export const MINI_JOKER = -1;
export const SUPER_JOKER = -2;
export const FREE_SPINS = 5;
export const DOLLAR_SPINS = 8;
export const ENERGY_SPINS = 4;
export const SPIN_PRICES = { dollars: 120, energy: 2, credits: 4 };
export const NEW_GAME_PRICE = { amount: 15, currency: 3 };
/** Each column draws from fifteen numbers, as in a bingo. */
const NUMBERS_A_COLUMN = 15;

export const KINDS = { lady: 1, furniture: 2, pet: 3, vip: 4 };
export const COMPONENT_KEYS = ['component_1', 'component_2', 'component_3', 'component_4', 'component_5'];

const columnOf = (index) => index % SIZE;

/** Five different numbers for each column, in the order of the cells. */
function newGrid() {
    const columns = Array.from({ length: SIZE }, (_, column) =>
        random
            .shuffled(Array.from({ length: NUMBERS_A_COLUMN }, (__, i) => column * NUMBERS_A_COLUMN + i + 1))
            .slice(0, SIZE),
    );
    return Array.from({ length: SIZE * SIZE }, (_, index) => columns[columnOf(index)][Math.floor(index / SIZE)]);
}

export const newGame = () => ({
    grid: newGrid(),
    spin: [],
    spinActive: true,
    freeSpins: FREE_SPINS,
    dollarSpins: DOLLAR_SPINS,
    energySpins: ENERGY_SPINS,
    lines: [],
});

/** The reel of this spin that can still collect the cell: its column's own, else a super joker's; -1 for none. */
function reelFor(game, index) {
    const value = game.grid[index];
    if (value === 0 || game.spin.length < SIZE) return -1;
    const used = game.usedReels ?? [];
    const column = columnOf(index);
    const own = game.spin[column];
    if (!used.includes(column) && (own === value || own === MINI_JOKER)) return column;
    return game.spin.findIndex((reel, at) => reel === SUPER_JOKER && !used.includes(at));
}

export const hasCollectable = (game) => game.grid.some((_, index) => reelFor(game, index) >= 0);

/**
 * The reels as the game's answers give them: a reel that has collected its cell shows nothing, so that a joker spent
 * leaves no column or board lit, for its number or joker lights only what can still be taken.
 */
export const shownSpin = (game) =>
    game.spin.length > 0 ? game.spin.map((value, reel) => String((game.usedReels ?? []).includes(reel) ? 0 : value)) : '';

/** Collects a lit cell with its reel; the next spin opens once no reel can collect another. */
export function collect(game, index) {
    if (game.spinActive) return false;
    const reel = reelFor(game, index);
    if (reel < 0) return false;
    game.grid[index] = 0;
    game.usedReels = [...(game.usedReels ?? []), reel];
    game.spinActive = !hasCollectable(game);
    return true;
}

/**
 * The reels' new values: mostly numbers of their column, a number on the board now and then, and her jokers. A game
 * may hold the values of its next spin, as a preset sets them.
 */
export function spinReels(machine) {
    const { game } = machine;
    if (game.nextSpin) {
        game.spin = game.nextSpin;
        game.usedReels = [];
        delete game.nextSpin;
        game.spinActive = !hasCollectable(game);
        return;
    }
    const spin = Array.from({ length: SIZE }, (_, column) => {
        const open = game.grid.filter((value, index) => value > 0 && columnOf(index) === column);
        if (open.length > 0 && random.chance(0.35)) return random.pick(open);
        return column * NUMBERS_A_COLUMN + random.int(1, NUMBERS_A_COLUMN);
    });
    if (machine.superJokers > 0 && random.chance(0.2)) {
        machine.superJokers -= 1;
        spin[random.int(0, SIZE - 1)] = SUPER_JOKER;
    } else if (machine.jokers > 0 && random.chance(0.4)) {
        machine.jokers -= 1;
        spin[random.int(0, SIZE - 1)] = MINI_JOKER;
    }
    game.spin = spin;
    game.usedReels = [];
    game.spinActive = !hasCollectable(game);
}

/** Rows, columns and both diagonals, as cell indexes. */
export const LINES = [
    ...Array.from({ length: SIZE }, (_, row) => Array.from({ length: SIZE }, (__, column) => column + SIZE * row)),
    ...Array.from({ length: SIZE }, (_, column) => Array.from({ length: SIZE }, (__, row) => column + SIZE * row)),
    Array.from({ length: SIZE }, (_, i) => i * (SIZE + 1)),
    Array.from({ length: SIZE }, (_, i) => (i + 1) * (SIZE - 1)),
];

/** The lines that the last mark completed, each with the component that it pays. */
export function completedLines(game) {
    return LINES.map((line, number) => ({ line, number }))
        .filter(({ line, number }) => !game.lines.includes(number) && line.every((index) => game.grid[index] === 0))
        .map(({ line, number }) => {
            game.lines.push(number);
            return { line, kind: 1 + (number % 4), key: COMPONENT_KEYS[number % COMPONENT_KEYS.length] };
        });
}

export const spinsLeft = (game) => game.freeSpins + game.dollarSpins + game.energySpins;
export const isFinished = (game) => game.grid.every((value) => value === 0);
/** A fresh board is free once this one is played out; before, it costs diamonds. */
export const isNewGameFree = (game) => !game || isFinished(game) || (spinsLeft(game) === 0 && game.spinActive);

/** What each kind of spin takes, at a machine's own prices: "1" free, "2" dollars, "3" energy and "4" diamonds. */
export const spinRules = (prices) => ({
    1: (game) => (game.freeSpins > 0 ? (game.freeSpins -= 1) : refuse('No free spins are left.')),
    2(game, player) {
        if (game.dollarSpins < 1) refuse('No dollar spins are left.');
        charge(player, prices.dollars, DOLLARS);
        game.dollarSpins -= 1;
    },
    3(game, player) {
        if (game.energySpins < 1) refuse('No energy spins are left.');
        spendEnergy(player, 'arena', prices.energy);
        game.energySpins -= 1;
    },
    4: (game, player) => charge(player, prices.credits, DIAMONDS),
});

/** A machine's offers of jokers, { amount: { price } }. */
export const jokerOffers = (prices) =>
    Object.fromEntries(Object.entries(prices).map(([amount, price]) => [amount, { price: String(price) }]));

/** Buys the offer of that amount, in emeralds, into the jokers of `kind` that `holder` keeps. */
export function buyJokers(player, holder, fields, prices, kind) {
    const amount = fields.text('amount');
    if (!prices[amount]) refuse('wrong amount');
    charge(player, prices[amount], EMERALDS);
    holder[kind] += Number(amount);
}
