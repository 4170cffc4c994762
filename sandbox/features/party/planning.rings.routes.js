// The ring step: a board of nine squares over the ring's picture. The first square may be opened for emeralds; after
// that each costs a magnifier, sold in packs. Three squares hide the special items, and the third makes the step.

import { charge, EMERALDS, ok, refuse } from '#sandbox';
import { completeStep, defineSteps, stepState } from './planning.js';

const SPECIAL = 'special';
/** What lies under each square, in board order. */
export const RING_BOARD = ['2', '4', SPECIAL, '1', '18', SPECIAL, '3', '4', SPECIAL];
export const FIRST_TRY_PRICE = 30;
export const MAGNIFIER_PACKS = { 5: 50, 15: 120, 40: 300 };
const REWARD_THUMB = 'img/layout/party-center/weddings/st21/reward-1.png';

function ringOf(player) {
    const state = stepState(player, 'ring');
    state.opened ??= [];
    state.magnifiers ??= 2;
    state.firstTry ??= true;
    return state;
}

const specialsFound = (state) => state.opened.filter((index) => RING_BOARD[index] === SPECIAL).length;
const specialsTotal = () => RING_BOARD.filter((type) => type === SPECIAL).length;

/** What a square gives, as the server lists it. */
function rewardOf(type) {
    switch (type) {
        case SPECIAL: return { specialRewardType: 'ring' };
        case '1': return { type: '1', item: { thumb: REWARD_THUMB } };
        case '2': return { type: '2', amount: '5' };
        case '3': return { type: '3', item: { thumb: REWARD_THUMB, amount: '2' } };
        case '4': return { type: '4', amount: '150' };
        default: return { type, amount: '2' };
    }
}

defineSteps({
    ring(player) {
        const state = ringOf(player);
        return {
            stageCurrencyCount: String(state.magnifiers),
            promoPrice: String(FIRST_TRY_PRICE),
            isPromoTry: String(state.firstTry),
            specialItems: { discovered: String(specialsFound(state)), total: String(specialsTotal()) },
            rewardMap: RING_BOARD.map((type, index) => [type, state.opened.includes(index) ? '1' : '0']),
            rewardMapSquaresCount: String(RING_BOARD.length),
        };
    },
});

export default {
    'party/planning/ring/open/square'(player, fields) {
        const step = fields.text('step');
        const index = fields.number('item');
        const state = ringOf(player);
        if (!(index >= 0 && index < RING_BOARD.length)) refuse('There is no such square.');
        if (state.opened.includes(index)) refuse('This square is open already.');
        if (state.firstTry) {
            charge(player, FIRST_TRY_PRICE, EMERALDS);
            state.firstTry = false;
        } else {
            if (state.magnifiers <= 0) refuse('You have no magnifiers left.');
            state.magnifiers -= 1;
        }
        state.opened.push(index);
        const isSpecial = RING_BOARD[index] === SPECIAL;
        const done = specialsFound(state) === specialsTotal();
        if (done) completeStep(player, step);
        return ok({
            completed: done ? '1' : '0',
            isSpecial: isSpecial ? '1' : '0',
            stageCurrencyCount: String(state.magnifiers),
            rewards: [rewardOf(RING_BOARD[index])],
        });
    },

    'party/planning/ring/get/prices': () =>
        Object.fromEntries(Object.entries(MAGNIFIER_PACKS).map(([amount, price]) => [amount, String(price)])),

    'party/planning/ring/buy/magnifiers'(player, fields) {
        const amount = fields.text('amount');
        const price = MAGNIFIER_PACKS[amount] ?? refuse('There is no such pack.');
        charge(player, price, EMERALDS);
        const state = ringOf(player);
        state.magnifiers += Number(amount);
        return ok({ message: `${amount} magnifiers are yours.`, count: String(state.magnifiers) });
    },
};
