// The board event: boards of face-down squares, each hiding dollars, emeralds or one of the board's rewards. Finding
// every reward of a board completes it, and the next board follows. Its routes are in board.routes.js.

import { flatPath, ITEMS, wearing } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { charge, clock, DIAMONDS, EMERALDS, HOUR, MINUTE, refuse } from '#sandbox';
import { EVENTS, runningEvent } from './list.js';

export const BOARD_EVENT = EVENTS.find(({ type }) => type === 'board');
const RESET_INTERVAL = 4 * HOUR;
const RESTART_PRICE = 15;
const SQUARES = 12;
const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');

/** The boards in order. The last one shows no outfit, as its reward is not to be worn. */
export const BOARDS = [
    { id: '185', rewards: [20, 21, 22], complete: 23 },
    { id: '186', rewards: [24, 25, 26], complete: 27 },
    { id: '187', rewards: [28, 29, 30], complete: 31 },
    { id: '188', rewards: [32, 33], complete: 34 },
];

const dress = (index) => DRESSES[index % DRESSES.length];
const pieceOf = ({ category, num, colors }) => ({ category, num, color: colors[0] });

function newLayout(board, seed) {
    const fillers = Array.from({ length: SQUARES - board.rewards.length }, (_, i) =>
        i % 2 === 0 ? { type: 'dollars', data: String(100 + 50 * (i % 3)) } : { type: 'emeralds', data: String(2 + (i % 3)) },
    );
    const squares = [...board.rewards.map((item) => ({ type: 'clothes', data: String(item) })), ...fillers];
    // The same shuffle for the same board and seed, without the sandbox's chance, which other journeys share.
    const weight = (i) => ((i + 1) * 2654435761 + (seed + 7) * 40503) % 4294967296;
    return squares.map((square, i) => [weight(i), square]).sort(([a], [b]) => a - b).map(([, square]) => ({ ...square, open: false }));
}

function newBoardState(index) {
    return { index, layout: newLayout(BOARDS[index], 0), shuffles: 0, found: [], resetAt: clock.now() + RESET_INTERVAL };
}

export const fresh = () => ({ current: newBoardState(0), completed: [] });

function describeReward(item, found) {
    const record = describe(dress(item));
    return {
        ...record,
        id: String(item),
        type: 'clothes',
        item_type: record.type,
        fashion_points: String(fashionPointsOf(dress(item))),
        completed: found ? '1' : '0',
    };
}

/** A board whose reset time has passed is shuffled anew, as many times as it has passed. */
function settle(state) {
    while (state.current && clock.now() >= state.current.resetAt) {
        shuffle(state.current);
        state.current.resetAt += RESET_INTERVAL;
    }
}

function shuffle(current) {
    current.shuffles += 1;
    current.layout = newLayout(BOARDS[current.index], current.shuffles);
}

const openedCount = (current) => current.layout.filter(({ open }) => open).length;

function priceOf(current) {
    const opened = openedCount(current);
    if (opened === 0) return { type: 'free', amount: 0 };
    if (opened < 6) return { type: 'emeralds', amount: 5 };
    return { type: 'credits', amount: 2 };
}

function describeSquares(current) {
    return current.layout.map((square) => ({
        status: square.open ? '1' : '0',
        type: square.type,
        data: square.data,
        thumb: square.type === 'clothes' ? describe(dress(Number(square.data))).thumb : '',
        ...(square.type === 'clothes' && current.found.includes(Number(square.data)) ? { completed: '1' } : {}),
    }));
}

const restartAvailable = (current) => openedCount(current) > 0 && clock.until(current.resetAt) >= 3 * MINUTE;

export function describeBoardData(player) {
    if (!runningEvent(player, BOARD_EVENT.id)) refuse('This event is over.');
    const state = player.eventBoard;
    settle(state);
    const boards = Object.fromEntries(BOARDS.map(({ id }) => [id, { id }]));
    if (!state.current) {
        const last = BOARDS.at(-1);
        return {
            eventFinished: 'True',
            board: { items: [], info: { id: last.id } },
            price: { type: 'free', amount: 0 },
            rewards: last.rewards.map((item) => describeReward(item, true)),
            completeReward: [{ ...describeReward(last.complete, true), owned: 'True', numAll: 1 }],
            restartAvailable: false,
            restartPrice: RESTART_PRICE,
            restartTime: 0,
            completedBoards: state.completed,
            boards,
        };
    }
    const { current } = state;
    const board = BOARDS[current.index];
    const look = wearing(player.lady, ...board.rewards.map((item) => pieceOf(dress(item))));
    return {
        board: { items: describeSquares(current), info: { id: board.id } },
        price: priceOf(current),
        rewards: board.rewards.map((item) => describeReward(item, current.found.includes(item))),
        completeReward: [{ ...describeReward(board.complete, false), owned: 'False', numAll: 1 }],
        restartAvailable: restartAvailable(current),
        restartPrice: RESTART_PRICE,
        restartTime: clock.until(current.resetAt),
        completedBoards: state.completed,
        boards,
        ladyImages: [flatPath(look)],
    };
}

function currentOf(player) {
    if (!runningEvent(player, BOARD_EVENT.id)) refuse('This event is over.');
    const state = player.eventBoard;
    settle(state);
    return state.current ?? refuse('Every board is complete.');
}

function pay(player, price) {
    if (price.type === 'emeralds') charge(player, price.amount, EMERALDS);
    if (price.type === 'credits') charge(player, price.amount, DIAMONDS);
}

export function openSquare(player, index) {
    const state = player.eventBoard;
    const current = currentOf(player);
    const square = current.layout[index] ?? refuse('There is no such square.');
    if (square.open) refuse('That square is open.');
    pay(player, priceOf(current));
    square.open = true;
    let added = 1;
    if (square.type === 'dollars') reward(player, { dollars: Number(square.data) });
    if (square.type === 'emeralds') reward(player, { emeralds: Number(square.data) });
    if (square.type === 'clothes') {
        const item = Number(square.data);
        added = current.found.includes(item) ? 0 : 1;
        if (added) {
            current.found.push(item);
            gain(player, dress(item));
        }
    }
    const board = BOARDS[current.index];
    if (board.rewards.every((item) => current.found.includes(item))) {
        gain(player, dress(board.complete));
        state.completed.push(board.id);
        state.current = current.index + 1 < BOARDS.length ? newBoardState(current.index + 1) : null;
        return { popup: { board: board.id } };
    }
    return {
        board: { items: describeSquares(current) },
        price: priceOf(current),
        reward_added: added,
        restartAvailable: restartAvailable(current),
    };
}

export function restartBoard(player) {
    const current = currentOf(player);
    if (!restartAvailable(current)) refuse('This board cannot be shuffled now.');
    charge(player, RESTART_PRICE, DIAMONDS);
    shuffle(current);
    return { board: { items: describeSquares(current) }, price: priceOf(current) };
}

/** A first square of the board is free. */
export const hasFreeTry = (player) => {
    const { current } = player.eventBoard;
    return Boolean(current) && openedCount(current) === 0;
};

export const presets = {
    /** Two of the first board's three rewards are found, and their squares are open. */
    boardAlmostDone(player) {
        const { current } = player.eventBoard;
        const [first, second, last] = BOARDS[0].rewards;
        current.found = [first, second];
        current.layout.forEach((square) => {
            square.open = square.type === 'clothes' && Number(square.data) !== last;
        });
    },
    /** The board resets in four minutes. */
    boardResetSoon: (player) => (player.eventBoard.current.resetAt = clock.now() + 4 * MINUTE),
    /** Every board is complete. */
    boardFinished(player) {
        player.eventBoard.completed = BOARDS.map(({ id }) => id);
        player.eventBoard.current = null;
    },
    /** The board event ends in half a minute. */
    boardEndingSoon: (player) => (player.eventsList.endings[BOARD_EVENT.id] = clock.now() + 30),
};
