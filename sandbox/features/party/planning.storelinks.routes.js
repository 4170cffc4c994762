// What the steps done in the planning stores show of their goal, until the stores keep it themselves: her dress,
// her fiance's suit and the hired decorations, each with a few pieces bought of the goal.

import { defineFallbackSteps, stepState } from './planning.js';

const GOALS = { ladyoutfit: [2, 5], fianceoutfit: [1, 4], hiredecorations: [3, 8] };

const progress = (player, key) => {
    const [bought, goal] = GOALS[key];
    return stepState(player, key).completed ? [goal, goal] : [bought, goal];
};

defineFallbackSteps({
    ladyoutfit: (player) => {
        const [bought, goal] = progress(player, 'ladyoutfit');
        return { clothesBought: String(bought), goal: String(goal) };
    },
    fianceoutfit: (player) => {
        const [bought, goal] = progress(player, 'fianceoutfit');
        return { clothesBought: String(bought), goal: String(goal) };
    },
    hiredecorations: (player) => {
        const [hired, goal] = progress(player, 'hiredecorations');
        return { hiredItems: String(hired), hireGoal: String(goal) };
    },
});

/** The purchases themselves go through the stores' own routes. */
export default {};
