// The arena's quests of the first play: the first win, a dollar booster of each stat used, level 3, and the energy spent.
import { findBooster } from '#features/boosters/catalogue.js';
import { energyOf } from '#features/player/energy.js';

const usesBooster = (stat) => (player, fields) => findBooster(fields.number('item_id', 0))?.stat === stat;
const isSpent = (player) => energyOf(player, 'arena') < 1;

const LEVEL_THREE_QUEST = 200080;

/** The first play has her dueling up to level 3. */
export const isLedToLevelThree = (player) => player.tutorial.current === LEVEL_THREE_QUEST;

const SPEND_ENERGY_QUEST = 200081;

/** The first play has her spend the energy that is left after level 3. */
export const isSpendingFirstEnergy = (player) => player.tutorial.current === SPEND_ENERGY_QUEST;

const BOOSTER_QUESTS = ['style', 'creativity', 'devotion', 'beauty', 'generosity', 'loyalty'];

export default {
    200073: { order: 730, score: 1, advancesOn: { 'arena/get/challenge': (player) => player.arena.won > 0 } },
    ...Object.fromEntries(
        BOOSTER_QUESTS.map((stat, index) => [
            200074 + index,
            { order: 740 + 10 * index, score: 1, advancesOn: { 'items/consume': usesBooster(stat) } },
        ]),
    ),
    [LEVEL_THREE_QUEST]: { order: 800, score: 3, advancesOn: { 'arena/get/challenge': (player) => player.level >= 3 } },
    // Led home with no energy left; a player who had none to spend goes home the same way.
    [SPEND_ENERGY_QUEST]: {
        order: 810,
        score: 1,
        advancesOn: { 'arena/get/challenge': isSpent, 'player/get/profile/by/lady/id': isSpent },
    },
};
