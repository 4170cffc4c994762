import { ok } from '#sandbox';
import { INTRODUCTIONS_BY_ACTION, introductionOf, see } from './progress.js';
import { questById, quests } from './list.js';

const describeQuest = (quest) => ({
    id: String(quest.id),
    ...(quest.score !== undefined && { score: String(quest.score) }),
    ...(quest.initReward && { init_reward: quest.initReward }),
});

function currentQuest(player) {
    const quest = questById(player.tutorial.current);
    if (!quest) return 'false';
    return { ...describeQuest(quest), ...(quest.progress && { progress: { score: String(quest.progress(player)) } }) };
}

export default {
    'tutorial/get/active': (player) =>
        ok({
            // Written as a Map, so that the quests keep the server's order.
            all_quests_data: new Map(quests.map((quest) => [String(quest.id), describeQuest(quest)])),
            current_quest: currentQuest(player),
        }),

    'tutorial/action'(player, fields) {
        see(player, INTRODUCTIONS_BY_ACTION[fields.text('action_id', '')]);
    },
};

/** The current quest is finished by the game's own request that it names; some requests end an introduction. */
export function after(route, player, fields) {
    see(player, introductionOf(route, fields));
    const quest = questById(player.tutorial.current);
    const test = quest?.advancesOn?.[route];
    if (!test || (test !== true && !test(player, fields))) return;
    const next = quests[quests.indexOf(quest) + 1];
    player.tutorial.current = next?.id ?? null;
    next?.onBegin?.(player);
}
