// The planning's games: searches, the photographer's board, the champagne path and the food's bingo.

import { charge, clock, DIAMONDS, EMERALDS, ok, refuse } from '#sandbox';
import { reward } from '#features/player/rewards.js';
import { buyJokers, jokerOffers, spinRules } from '#features/carnival/machine.js';
import { completeStep, stepState } from './planning.js';
import {
    champagneOf, currentBoard, DIAMOND_MOVE, describeBoard, EMERALD_MOVE, EMERALD_MOVE_EVERY, FOOD_JOKER_OFFERS,
    FOOD_NEW_GAME_PRICE, FOOD_SPIN_PRICES, FOOD_SUPER_JOKER_OFFERS, foodOf, hasEmeraldMove, hasPromotion, HIRE_PRICE,
    markFood, newFoodGame, PATH_LENGTH, PHOTOGRAPHERS, photographerOf, restartBoard, RESTART_PRICE, SEARCH_TRY_PRICE,
    SEARCHES, searchOf, spinFood, squarePrice, TRIES_TO_FIND, SPECIAL_ITEMS,
} from './planning-games.js';

// Searches

function select(player, fields, key) {
    const state = searchOf(player, key);
    const candidate = fields.text('music');
    const count = SEARCHES[key].count;
    if (!(Number(candidate) >= 1 && Number(candidate) <= count)) refuse('There is no such choice.');
    if (state.found.includes(candidate)) refuse('You have found this one already. Choose another.');
    state.active = candidate;
    state.tries = 0;
}

function tryFind(player, key, messages) {
    const state = searchOf(player, key);
    if (state.active === 'false') refuse('Choose whom to search for first.');
    const promotion = hasPromotion(key, state);
    if (promotion) {
        charge(player, SEARCHES[key].promoPrice, EMERALDS);
        state.promo = false;
        if (SEARCHES[key].promoEvery > 0) state.promoAt = clock.now() + SEARCHES[key].promoEvery;
    } else {
        charge(player, SEARCH_TRY_PRICE, DIAMONDS);
    }
    const timeLeft = SEARCHES[key].promoEvery > 0 ? { time_left: String(clock.until(state.promoAt)) } : {};
    state.tries += 1;
    if (state.tries < TRIES_TO_FIND) return ok({ status: '1', message: messages.notFound, ...timeLeft });
    state.found.push(state.active);
    state.active = 'false';
    completeStep(player, key);
    return ok({ status: '2', message: messages.found, ...timeLeft });
}

// The photographer

function openSquare(player, fields) {
    const state = photographerOf(player);
    if (state.photographer === 'false') refuse('Hire a photographer first.');
    const board = currentBoard(state);
    const square = board[fields.number('square')] ?? refuse('There is no such square.');
    if (square.status === '1') refuse('This square is open already.');
    const price = squarePrice(board);
    if (price.type === 'emeralds') charge(player, Number(price.amount), EMERALDS);
    square.status = '1';
    if (square.type === 'dollarsPerLevel') reward(player, { dollars: Number(square.data) });
    if (square.type === 'emeralds') reward(player, { emeralds: Number(square.data) });
    if (square.type === 'fashionPointsPerLevel') player.fashionPoints = (player.fashionPoints ?? 0) + Number(square.data);
    if (square.type === 'specialItem') {
        const item = Number(square.data);
        if (!state.collected.includes(item)) state.collected.push(item);
        if (!stepState(player, 'photographer').completed) {
            completeStep(player, 'photographer');
            return ok({ popup: '1', reward_added: '1', message: 'Your photographer will take the wedding photos!' });
        }
    }
    return ok({ reward_added: '1', ...describeBoard(state) });
}

// The champagne path

function moveChampagne(player, fields) {
    const state = champagneOf(player);
    if (stepState(player, 'champagne').completed) refuse('The champagne is ordered already.');
    const payment = fields.text('paymentType');
    let timeLeft = {};
    if (payment === 'free') {
        if (!hasEmeraldMove(state)) refuse('The next emerald move is not here yet.');
        charge(player, EMERALD_MOVE, EMERALDS);
        state.emeraldAt = clock.now() + EMERALD_MOVE_EVERY;
    } else {
        charge(player, DIAMOND_MOVE, DIAMONDS);
        if (!hasEmeraldMove(state)) timeLeft = { time_left: String(clock.until(state.emeraldAt)) };
    }
    if (state.position >= PATH_LENGTH - 1) {
        completeStep(player, 'champagne');
        return ok({ message: 'The champagne is on its way to your party!', ...timeLeft });
    }
    state.position += 1;
    return ok(timeLeft);
}

// The food's bingo

const foodGameOf = (player) => foodOf(player).game ?? refuse('Start a game first.');

const FOOD_SPINS = spinRules(FOOD_SPIN_PRICES);

export default {
    'party/planning/music/select': (player, fields) => select(player, fields, 'music'),
    'party/planning/music/try': (player) =>
        tryFind(player, 'music', {
            notFound: 'The band is on tour. Try again!',
            found: 'You found them! The band will play at your party.',
        }),
    'party/planning/weddingcake/select': (player, fields) => select(player, fields, 'weddingcake'),
    'party/planning/weddingcake/try': (player) =>
        tryFind(player, 'weddingcake', {
            notFound: 'The baker has sold out of this one today. Try again!',
            found: 'Your wedding cake is ordered!',
        }),

    'party/planning/photographer/select'(player, fields) {
        const state = photographerOf(player);
        const key = fields.text('photographer');
        if (!PHOTOGRAPHERS.includes(key) || state.finished.includes(key)) refuse('This photographer is not free.');
        charge(player, HIRE_PRICE, EMERALDS);
        state.photographer = key;
        restartBoard(state);
    },
    'party/planning/photographer/get/boards': (player) => {
        const { collected } = photographerOf(player);
        return ok({
            rewards: Array.from({ length: SPECIAL_ITEMS }, (_, i) => ({
                id: String(i + 1),
                thumb: `img/layout/party-center/photo-item${i + 1}.png`,
                completed: collected.includes(i + 1) ? '1' : '0',
            })),
        });
    },
    'party/planning/photographer/open': openSquare,
    'party/planning/photographer/restart'(player) {
        const state = photographerOf(player);
        if (state.photographer === 'false') refuse('Hire a photographer first.');
        charge(player, RESTART_PRICE, DIAMONDS);
        const { restartAt } = state;
        restartBoard(state);
        state.restartAt = restartAt;
        return ok(describeBoard(state));
    },

    'party/planning/getchampagne/move': moveChampagne,

    'party/planning/food/new/game'(player) {
        const state = foodOf(player);
        if (state.game) charge(player, FOOD_NEW_GAME_PRICE.amount, DIAMONDS);
        state.game = newFoodGame();
    },
    'party/planning/food/new/spin'(player, fields) {
        const state = foodOf(player);
        const game = foodGameOf(player);
        if (!game.spinActive) refuse('Collect a lit number first.');
        (FOOD_SPINS[fields.text('type')] ?? FOOD_SPINS[1])(game, player);
        spinFood(state);
    },
    'party/planning/food/mark/number'(player, fields) {
        const index = fields.number('column') + 5 * fields.number('row');
        const lines = markFood(player, index) ?? refuse('This number is not lit.');
        const animate = lines.map(({ line, key }) => ({ line: line.map(String), reward: `type_4_${key}` }));
        if (lines.length === 0) return ok({ animate });
        const state = foodOf(player);
        state.completedFoods.push(state.food);
        completeStep(player, 'food');
        return ok({ status: '3', animate });
    },
    'party/planning/food/view/jokers': () => ({ packets: jokerOffers(FOOD_JOKER_OFFERS) }),
    'party/planning/food/view/superjokers': () => ({ packets: jokerOffers(FOOD_SUPER_JOKER_OFFERS) }),
    'party/planning/food/buy/jokers': (player, fields) =>
        buyJokers(player, foodOf(player), fields, FOOD_JOKER_OFFERS, 'jokers'),
    'party/planning/food/buy/superjokers': (player, fields) =>
        buyJokers(player, foodOf(player), fields, FOOD_SUPER_JOKER_OFFERS, 'superJokers'),
};
