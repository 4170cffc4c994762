// The planning's games: the musicians' and the cake's searches, the photographer's board, the champagne path and the
// food step's bingo. Each keeps its state in the step's own record (`stepState`) and describes it for the step data.

import { clock, MINUTE, HOUR } from '#sandbox';
import { collect, completedLines, newGame, shownSpin, SIZE, spinReels } from '#features/carnival/machine.js';
import { defineSteps, stepState } from './planning.js';

// Searches

/** The searches: how many candidates, and the emerald try that comes before the diamond ones. */
export const SEARCHES = {
    music: { count: 6, promoPrice: 20, promoEvery: 0 },
    weddingcake: { count: 10, promoPrice: 15, promoEvery: 30 * MINUTE },
};
export const SEARCH_TRY_PRICE = 10;
/** A candidate is found at the second try for it, so that a search can be played to its end. */
export const TRIES_TO_FIND = 2;

export function searchOf(player, key) {
    const state = stepState(player, key);
    state.active ??= 'false';
    state.found ??= [];
    state.tries ??= 0;
    state.promo ??= true;
    state.promoAt ??= 0;
    return state;
}

const available = (key, state) =>
    Array.from({ length: SEARCHES[key].count }, (_, i) => String(i + 1)).filter((each) => !state.found.includes(each));

/** Whether the emerald try is on offer now; the cake's comes back after its wait. */
export function hasPromotion(key, state) {
    if (SEARCHES[key].promoEvery === 0) return state.promo;
    return state.promoAt <= clock.now();
}

function describeMusic(player) {
    const state = searchOf(player, 'music');
    return {
        activeMusic: state.active,
        availableMusic: available('music', state),
        isPromoTry: String(state.promo),
        promoPrice: String(SEARCHES.music.promoPrice),
    };
}

function describeCake(player) {
    const state = searchOf(player, 'weddingcake');
    const isPromo = hasPromotion('weddingcake', state);
    return {
        activeItem: state.active,
        availableItem: available('weddingcake', state),
        isPromoTry: { status: isPromo ? '1' : '0', time_left: String(clock.until(state.promoAt)) },
        promoPrice: String(SEARCHES.weddingcake.promoPrice),
    };
}

// The photographer's board

export const PHOTOGRAPHERS = ['1', '2', '3'];
export const HIRE_PRICE = 100;
export const RESTART_PRICE = 5;
export const BOARD_HOURS = 2;
export const SPECIAL_ITEMS = 4;
/** Squares open free at first; later ones cost emeralds. */
export const FREE_SQUARES = 3;
export const SQUARE_PRICE = 3;

/** The rewards of a board's twelve squares in their places; the special item moves on with each board. */
const BOARD_LAYOUT = ['d', 'e', 'f', 'd', 'e', 'd', 's', 'f', 'e', 'd', 'f', 'e'];
const SQUARES = {
    d: { type: 'dollarsPerLevel', data: '150' },
    e: { type: 'emeralds', data: '2' },
    f: { type: 'fashionPointsPerLevel', data: '5' },
};

/** Twelve squares of dollars, emeralds and fashion points, and the next special item that she lacks. */
export function newBoard(collected) {
    const next = Array.from({ length: SPECIAL_ITEMS }, (_, i) => i + 1).find((n) => !collected.includes(n)) ?? 1;
    const shift = (collected.length * 5) % BOARD_LAYOUT.length;
    const layout = [...BOARD_LAYOUT.slice(BOARD_LAYOUT.length - shift), ...BOARD_LAYOUT.slice(0, BOARD_LAYOUT.length - shift)];
    return layout.map((kind) => ({ ...(SQUARES[kind] ?? { type: 'specialItem', data: String(next) }), status: '0' }));
}

export function photographerOf(player) {
    const state = stepState(player, 'photographer');
    state.photographer ??= 'false';
    state.finished ??= [];
    state.collected ??= [];
    state.board ??= null;
    state.restartAt ??= 0;
    return state;
}

export function restartBoard(state) {
    state.board = newBoard(state.collected);
    state.restartAt = clock.now() + BOARD_HOURS * HOUR;
}

/** A board whose time is up has restarted by itself. */
export function currentBoard(state) {
    if (state.board && state.restartAt <= clock.now()) restartBoard(state);
    return state.board;
}

export function squarePrice(board) {
    const opened = board.filter(({ status }) => status === '1').length;
    return opened < FREE_SQUARES ? { type: 'free' } : { type: 'emeralds', amount: String(SQUARE_PRICE) };
}

export const describeBoard = (state) => {
    const board = currentBoard(state);
    return { currentBoard: { items: board.map((square) => ({ ...square })) }, price: squarePrice(board) };
};

function describePhotographer(player) {
    const state = photographerOf(player);
    if (state.photographer === 'false') return { photographer: 'false', completedPhotographers: state.finished };
    return {
        photographer: state.photographer,
        completedPhotographers: state.finished,
        restartPrice: String(RESTART_PRICE),
        restartTime: String(clock.until(state.restartAt)),
        ...describeBoard(state),
    };
}

// The champagne path

export const PATH_LENGTH = 12;
export const EMERALD_MOVE = 5;
export const DIAMOND_MOVE = 2;
/** After an emerald move, the next comes this much later. */
export const EMERALD_MOVE_EVERY = 20 * MINUTE;

export function champagneOf(player) {
    const state = stepState(player, 'champagne');
    state.position ??= 0;
    state.emeraldAt ??= 0;
    return state;
}

export const hasEmeraldMove = (state) => state.emeraldAt <= clock.now();

function describeChampagne(player) {
    const state = champagneOf(player);
    const emerald = hasEmeraldMove(state);
    return {
        promoMove: { status: emerald ? '1' : '0', time_left: String(clock.until(state.emeraldAt)) },
        price_move: emerald
            ? { currency: '2', amount: String(EMERALD_MOVE) }
            : { currency: '3', amount: String(DIAMOND_MOVE) },
        path: `[${Array.from({ length: PATH_LENGTH }, (_, i) => i + 1).join(',')}]`,
        position: String(state.position),
    };
}

// The food step's bingo

export const FOOD_JOKER_OFFERS = { 1: 4, 3: 10, 5: 15 };
export const FOOD_SUPER_JOKER_OFFERS = { 1: 10, 3: 25, 5: 40 };
export const FOOD_NEW_GAME_PRICE = { amount: 3, currency: 3 };
export const FOOD_SPIN_PRICES = { dollars: 300, energy: 1, credits: 1 };

/** The food's machine: the carnival's board, with jokers of its own. */
export function foodOf(player) {
    const state = stepState(player, 'food');
    // No food is chosen until she picks one on the food step.
    state.food ??= 'false';
    state.completedFoods ??= [];
    state.game ??= null;
    state.jokers ??= 1;
    state.superJokers ??= 0;
    state.lines ??= 0;
    return state;
}

/** Each of the board's columns is one of the food's components: a marked cell of it counts one. */
function ownedComponents(game) {
    return Object.fromEntries(
        Array.from({ length: SIZE }, (_, column) => [
            `component_${column + 1}`,
            String(game ? game.grid.filter((value, index) => value === 0 && index % SIZE === column).length : 0),
        ]),
    );
}

export const isFoodReady = (state) => state.lines > 0;

export function describeFood(player) {
    const state = foodOf(player);
    if (stepState(player, 'food').completed || state.food === 'false')
        return { food: 'false', completedFoods: state.completedFoods };
    const { game } = state;
    return {
        food: state.food,
        settings: { jokers: String(state.jokers), super_jokers: String(state.superJokers) },
        newGameFree: !game,
        price: { amount: String(FOOD_NEW_GAME_PRICE.amount), currency: String(FOOD_NEW_GAME_PRICE.currency) },
        ...(game && {
            game: {
                grid: game.grid.map(String),
                free_spins: String(game.freeSpins),
                dollar_spins: String(game.dollarSpins),
                energy_spins: String(game.energySpins),
                dollar_spins_price: String(FOOD_SPIN_PRICES.dollars),
                credits_spins_price: String(FOOD_SPIN_PRICES.credits),
                energy_spins_price: String(FOOD_SPIN_PRICES.energy),
                spin: shownSpin(game),
                spin_active: game.spinActive,
                new_game_active: true,
            },
        }),
        ownedComponents: ownedComponents(game),
    };
}

/** A mark on a lit cell: the lines that it completes pay, and the first makes the food. */
export function markFood(player, index) {
    const state = foodOf(player);
    const { game } = state;
    if (!game || !collect(game, index)) return null;
    const lines = completedLines(game);
    state.lines += lines.length;
    return lines;
}

/** The food's record holds the game and the jokers as the carnival's machine does. */
export const spinFood = (state) => spinReels(state);
export { newGame as newFoodGame };

defineSteps({
    music: describeMusic,
    weddingcake: describeCake,
    photographer: describePhotographer,
    champagne: describeChampagne,
    food: describeFood,
});
