// The bride invites bridesmaids, sends one away, and takes the reward of a task that they finished.

import { clock, found, ok, refuse } from '#sandbox';
import { reward } from '#features/player/rewards.js';
import { ladyById } from '#features/town/cast.js';
import { ACCEPTS_AFTER, bridesmaidsOf, MAX_BRIDESMAIDS, TASK_REWARD } from './bridesmaids.js';
import { claimWeddingTask } from './planning.tasks.routes.js';

export default {
    'party/planning/bridesmaids/send/invitations'(player, fields) {
        const state = bridesmaidsOf(player);
        const ladies = fields.list('ladiesIds').map((ladyId) => found(ladyById(ladyId), 'lady').id);
        if (ladies.length === 0) refuse('Choose the ladies to invite first.');
        if (state.ladies.length + ladies.length > MAX_BRIDESMAIDS) refuse(`A bride may have ${MAX_BRIDESMAIDS} bridesmaids.`);
        for (const ladyId of ladies.filter((each) => !state.ladies.includes(each)))
            state.invited.push({ ladyId, at: clock.now() + ACCEPTS_AFTER });
        // She is told who is asked and when they answer, since her list shows them only once they have said yes.
        const names = ladies.map((ladyId) => ladyById(ladyId).name);
        return ok({
            message: names.length === 1
                ? `Your invitation is on its way to ${names[0]}. She will answer within a minute.`
                : `Your invitations are on their way to ${names.join(', ')}. They will answer within a minute.`,
        });
    },

    'party/planning/bridesmaids/kickout'(player, fields) {
        const state = bridesmaidsOf(player);
        const ladyId = fields.number('lady_id');
        if (!state.ladies.includes(ladyId)) refuse('She is not one of your bridesmaids.');
        state.ladies = state.ladies.filter((each) => each !== ladyId);
        return ok({ message: `${ladyById(ladyId).name} is no longer your bridesmaid.` });
    },

    'party/planning/bridesmaids/get/task/reward'(player, fields) {
        // A bridesmaid names the bride's wedding; the bride takes the rewards of her own.
        if (fields.text('party_id', '')) return claimWeddingTask(player, fields);
        const state = bridesmaidsOf(player);
        const id = fields.text('task_id');
        const task = found(state.tasks[id], 'task');
        if (task.status !== '2') refuse('Your bridesmaids have not finished this task yet.');
        if (task.rewarded) refuse('You have taken this reward already.');
        task.rewarded = true;
        const rewards = reward(player, TASK_REWARD);
        return ok({
            message: `Your bridesmaids finished the ${task.name}. Here are your ${TASK_REWARD.dollars} dollars!`,
            rewards: [...rewards, { item: { thumb: `img/layout/party-center/weddings/st21/reward-${id}.png` } }],
        });
    },
};
