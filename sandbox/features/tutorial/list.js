import { featureModules } from '../../frame/features.js';

/**
 * The first play's quests, in the server's order. Each feature adds its own in a file of its own, `arena.quests.js`,
 * whose default export holds quests by id:
 *
 *     200073: { order: 730, score: 1, advancesOn: { 'arena/duel/finish': (player, fields) => fields.flag('won', false) } }
 *
 * `order` places it in the list; `score` and `initReward` ({ credits, emeralds }) go out with it; `progress(player)`
 * gives the score of a quest under way; `advancesOn` names the requests of the game that finish it, each with a test
 * of its fields, or `true`. Only the current quest can be finished, and finishing it makes the next one current, whose
 * `onBegin(player)`, if any, gives her what the quest needs.
 */
const modules = await featureModules('quests');
export const quests = modules
    .flatMap((module) => Object.entries(module.default ?? {}))
    .map(([id, quest]) => ({ id: Number(id), ...quest }))
    .sort((a, b) => a.order - b.order);

/** The daily tasks end the first play; the quests after them are the features' introductions. */
export const LAST_OF_FIRST_PLAY = 200089;

export const questById = (id) => quests.find((quest) => quest.id === id);
