// The food step's choice: one of three foods, which the food's bingo then prepares.

import { ok, refuse } from '#sandbox';
import { foodOf } from './planning-games.js';

export const FOODS = ['1', '2', '3'];

export default {
    'party/planning/food/select'(player, fields) {
        fields.text('step');
        const state = foodOf(player);
        const food = fields.text('food');
        if (!FOODS.includes(food)) refuse('There is no such food.');
        if (state.completedFoods.includes(food)) refuse('This food is prepared already. Choose another one.');
        if (state.food !== 'false') refuse('Your food is chosen already.');
        Object.assign(state, { food, game: null });
        return ok();
    },
};
