// The boutique's quests of the first play: the welcome, which the client reports, and a first purchase there.
/** Enough for a piece of any collection of the boutique. */
export const INIT_REWARD = { credits: 100, emeralds: 20 };

export default {
    200051: { order: 510, advancesOn: { 'tutorial/action': (player, fields) => fields.text('action_id', '') === '56' } },
    200084: { order: 520, score: 1, initReward: INIT_REWARD, advancesOn: { 'mallcart/checkout': true } },
};
