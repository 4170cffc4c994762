// The boutique's quests of the first play: the welcome, which the client reports, and a first purchase there.
/** Enough for a piece of any collection of the boutique. */
export const INIT_REWARD = { credits: 100, emeralds: 20 };

const WELCOME_QUEST = 200051;
const FIRST_PURCHASE_QUEST = 200084;

/**
 * The first play leads her into the boutique and to a collection there before she holds diamonds or emeralds: while it
 * does, each one that the boutique offers opens for free, so that every card that she may pick leads on to her first
 * purchase.
 */
export const isLedToFirstPurchase = (player) => [WELCOME_QUEST, FIRST_PURCHASE_QUEST].includes(player.tutorial.current);

export default {
    [WELCOME_QUEST]: { order: 510, advancesOn: { 'tutorial/action': (player, fields) => fields.text('action_id', '') === '56' } },
    [FIRST_PURCHASE_QUEST]: { order: 520, score: 1, initReward: INIT_REWARD, advancesOn: { 'mallcart/checkout': true } },
};
