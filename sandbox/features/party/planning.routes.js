// The planning window, the planner and the step-data convention that every planning step answers by.

import { charge, clock, DAY, EMERALDS, found, ok, refuse } from '#sandbox';
import {
    agentTimeLeft, describeStep, PLANNER_PLANS, planningOf, startPlanning, stepState, tasksOf, WEDDING_TASKS,
} from './planning.js';

const FIANCE = 2;

/** What the window learns of her planning. */
function describePlanning(player, planning) {
    return {
        partyName: planning.kind,
        party: { type: String(planning.party.type), id: String(planning.party.id) },
        unlockedStepPosition: String(planning.position),
        agentTimeLeft: String(agentTimeLeft(player)),
        isAgentActive: String(agentTimeLeft(player) > 0),
        step: planning.keys[planning.position - 1],
    };
}

/** The wedding whose bridesmaid tasks she sees: the bride's that she helps, or her own. */
function taskWedding(player, partyId) {
    if (partyId && player.party.bride && String(player.party.bride.partyId) === partyId) return player.party.bride.partyId;
    const own = planningOf(player);
    if (own && (!partyId || String(own.party.id) === partyId) && own.kind === 'wedding') return own.party.id;
    return null;
}

export default {
    'party/planning/get/data'(player) {
        if (player.level < 20) refuse('Parties can be planned from level 20.');
        if (!((player.boyfriend?.status ?? 0) >= FIANCE)) refuse('You need a fiance to plan a party.');
        return ok(describePlanning(player, startPlanning(player)));
    },

    'party/planning/get/agent/prices': () => Object.fromEntries(PLANNER_PLANS.map(({ id, price }) => [id, price])),

    'party/planning/hire/agent'(player, fields) {
        const plan = found(PLANNER_PLANS.find(({ id }) => id === fields.text('plan')), 'plan');
        charge(player, plan.price, EMERALDS);
        player.planning.agentUntil = Math.max(player.planning.agentUntil, clock.now()) + plan.weeks * 7 * DAY;
        const weeks = plan.weeks === 1 ? 'one week' : `${plan.weeks} weeks`;
        return ok({ message: `Your planner is hired for ${weeks}. Let us make it a day to remember!` });
    },

    'party/planning/bridesmaids/get/tasks'(player, fields) {
        fields.text('step');
        const partyId = taskWedding(player, fields.text('party_id', ''));
        if (!partyId) refuse('This wedding has no bridesmaid tasks for you.');
        const states = tasksOf(player, partyId);
        return ok({
            tasks: Object.fromEntries(WEDDING_TASKS.map((key, index) => [String(index + 1), { name: key, status: states[key] }])),
        });
    },

    /** Every step's data: "completed" and the step's own "data". */
    'party/planning/get/step/data'(player, fields) {
        const key = fields.text('step');
        const type = fields.text('type', '1');
        const describe = describeStep(key);
        if (!describe) refuse('This step cannot be planned yet.');
        const planning = planningOf(player);
        // A step may add members of its own beside "data", under `answer`.
        const { answer = {}, ...data } = describe(player, planning, type, fields) ?? {};
        return { completed: String(stepState(player, key).completed), step: key, ...answer, data };
    },
};
