// A bride's bridesmaids and the wedding tasks that they do for her. Invited ladies of the town say yes a minute later.

import { clock, HOUR, MINUTE } from '#sandbox';
import { ladyById } from '#features/town/cast.js';
import { completeStep, defineSteps, stepState } from './planning.js';

export const MAX_BRIDESMAIDS = 4;
/** Her bridesmaids step is done once two ladies have said yes. */
export const BRIDESMAIDS_NEEDED = 2;
export const ACCEPTS_AFTER = MINUTE;
export const TASK_REWARD = { dollars: 500 };

/** The veteran's bridesmaids. */
export const VETERAN_BRIDESMAIDS = [2106, 2113];

export function bridesmaidsOf(player) {
    const state = stepState(player, 'bridesmaids');
    // A step that was done before she chose here has the two ladies that a done step needs.
    state.ladies ??= state.completed ? [...VETERAN_BRIDESMAIDS] : [];
    state.invited ??= [];
    state.tasks ??= newTasks(state.ladies);
    for (const invitation of state.invited.filter(({ at }) => at <= clock.now())) {
        if (!state.ladies.includes(invitation.ladyId) && state.ladies.length < MAX_BRIDESMAIDS) state.ladies.push(invitation.ladyId);
    }
    // Her first bridesmaids set to work on the tasks, which wait for them untouched till then.
    if (state.ladies.length > 0 && !hasBegun(state.tasks)) state.tasks = newTasks(state.ladies);
    state.invited = state.invited.filter(({ at }) => at > clock.now());
    if (!state.completed && state.ladies.length >= BRIDESMAIDS_NEEDED) completeStep(player, 'bridesmaids');
    return state;
}

const hasBegun = (tasks) => Object.values(tasks).some(({ status }) => status !== '0');

/** The tasks that no bridesmaid has begun: a bride without bridesmaids has nobody to do them. */
const untouchedTasks = () => ({
    1: { name: 'bouquet', status: '0', rewarded: false, progress: 0, total: 30, share: [] },
    2: { name: 'glasses', status: '0', rewarded: false, progress: 0, total: 10, share: [] },
    3: { name: 'souvenirs', status: '0', rewarded: false, progress: 0, total: 20, share: [] },
    4: { name: 'shop', status: '0', rewarded: false, progress: 0, total: 1, share: [] },
});

/**
 * What her bridesmaids have done: the bouquet done and waiting for its reward, the glasses under way, the souvenirs and
 * the shop to come. Without bridesmaids nothing is begun.
 */
export function newTasks(ladies) {
    if (ladies.length === 0) return untouchedTasks();
    const [first, second] = ladies;
    const share = (counts) => counts.filter(([ladyId]) => ladyId).map(([ladyId, count]) => ({ ladyId, count }));
    return {
        1: { name: 'bouquet', status: '2', rewarded: false, progress: 30, total: 30, share: share([[first, 18], [second, 12]]) },
        2: { name: 'glasses', status: '1', rewarded: false, progress: 4, total: 10, until: clock.now() + 2 * HOUR, share: share([[second, 4]]) },
        3: { name: 'souvenirs', status: '0', rewarded: false, progress: 0, total: 20, share: [] },
        4: { name: 'shop', status: '0', rewarded: false, progress: 0, total: 1, share: [] },
    };
}

const describeLady = (ladyId) => {
    const lady = ladyById(ladyId);
    return { lady_id: String(lady.id), name: lady.name, level: String(lady.level), online: lady.id % 2 ? '1' : '0' };
};

export function describeTask(task) {
    return {
        name: task.name,
        status: task.status,
        rewarded: String(task.rewarded),
        participants: task.share.map(({ ladyId, count }) => ({ lady: { name: ladyById(ladyId).name }, count: String(count) })),
        data: {
            progress: String(task.progress),
            total: String(task.total),
            ...(task.until && { time_left: String(clock.until(task.until)) }),
        },
    };
}

function describeBridesmaids(player) {
    const state = bridesmaidsOf(player);
    return {
        bridesmaidsCount: String(state.ladies.length),
        maxBridesmaids: String(MAX_BRIDESMAIDS),
        bridesmaids: state.ladies.map(describeLady),
        tasks: Object.fromEntries(Object.entries(state.tasks).map(([id, task]) => [id, describeTask(task)])),
    };
}

defineSteps({ bridesmaids: describeBridesmaids });
