// The drinks step: she chooses one of three drinks, then has it prepared in short orders. An order that she checks
// brings each of the three ingredients closer to twenty; when all three are there, the drink is ready.

import { charge, clock, EMERALDS, ok, refuse } from '#sandbox';
import { completeStep, defineSteps, stepState } from './planning.js';

export const DRINKS = ['1', '2', '3'];
export const ITEMS_TARGET = 20;
/** Emerald prices of the booster packs, by the boosters in a pack. */
export const BOOSTER_PRICES = { 1: 40, 3: 100, 10: 300 };
export const ORDER_SECONDS = 30;
/** What a checked order brings of each ingredient; a chance booster doubles it. */
const ORDER_YIELD = [8, 7, 10];

function drinksOf(player) {
    const state = stepState(player, 'drinks');
    state.drink ??= 'false';
    state.completedDrinks ??= [];
    state.items ??= [0, 0, 0];
    state.boosters ??= { boosterDuration: 1, boosterChance: 0 };
    state.order ??= null;
    return state;
}

const seconds = (value) => value.toFixed(1).replace('.', ',');

function describeOrder(state) {
    const order = state.order;
    const left = order ? clock.until(order.until) : 0;
    const workerData = { items: Object.fromEntries(state.items.map((count, index) => [String(index + 1), String(count)])) };
    if (order && left <= 0) workerData['0'] = { done: '1' };
    return {
        workerData,
        item: { boosterChance: String(state.boosters.boosterChance), boosterDuration: String(state.boosters.boosterDuration) },
        timeLeft: seconds(left),
        ...(order && left > 0 ? { totalTime: seconds(order.total) } : {}),
    };
}

defineSteps({
    drinks(player) {
        const state = drinksOf(player);
        const boosterPrices = Object.fromEntries(Object.entries(BOOSTER_PRICES).map(([amount, price]) => [amount, String(price)]));
        if (state.drink === 'false') return { boosterPrices, drink: 'false', completedDrinks: state.completedDrinks };
        return { boosterPrices, drink: state.drink, data: describeOrder(state) };
    },
});

export default {
    'party/planning/drinks/select'(player, fields) {
        const state = drinksOf(player);
        const drink = fields.text('drink');
        if (!DRINKS.includes(drink)) refuse('There is no such drink.');
        if (state.completedDrinks.includes(drink)) refuse('This drink is ready already. Choose another one.');
        if (state.drink !== 'false') refuse('Your drink is chosen already.');
        Object.assign(state, { drink, items: [0, 0, 0], order: null });
        return ok();
    },

    'party/planning/drinks/start'(player, fields) {
        const step = fields.text('step');
        const state = drinksOf(player);
        if (state.drink === 'false') refuse('Choose a drink first.');
        const order = state.order;
        if (!order) {
            const quick = state.boosters.boosterDuration > 0;
            if (quick) state.boosters.boosterDuration -= 1;
            const total = quick ? ORDER_SECONDS / 3 : ORDER_SECONDS;
            const chance = state.boosters.boosterChance > 0;
            if (chance) state.boosters.boosterChance -= 1;
            state.order = { until: clock.now() + total, total, chance };
            return ok({ message: 'The bartender is preparing your order.' });
        }
        if (clock.until(order.until) > 0) refuse('planning_drinks_order_running');
        const factor = order.chance ? 2 : 1;
        state.items = state.items.map((count, index) => Math.min(ITEMS_TARGET, count + ORDER_YIELD[index] * factor));
        state.order = null;
        if (state.items.every((count) => count >= ITEMS_TARGET)) {
            state.completedDrinks.push(state.drink);
            state.drink = 'false';
            const wasDone = state.completed;
            completeStep(player, step);
            return { status: wasDone ? '1' : '2', message: 'Your drink is ready for the party!' };
        }
        return ok({ message: 'Your order is in. The bar needs a little more.' });
    },

    'party/planning/drinks/buy/booster'(player, fields) {
        const state = drinksOf(player);
        const amount = fields.text('amount');
        const type = fields.text('item');
        const price = BOOSTER_PRICES[amount];
        if (price === undefined || !(type in state.boosters)) refuse('There is no such pack.');
        charge(player, price, EMERALDS);
        state.boosters[type] += Number(amount);
        return ok({ message: 'Your boosters are here.' });
    },
};
