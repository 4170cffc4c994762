// The bridesmaid's wedding tasks: their answers and her moves. See planning.tasks.js.

import { charge, clock, DIAMONDS, found, ok, refuse } from '#sandbox';
import { reward } from '#features/player/rewards.js';
import { describeBridesmaidStore } from './stores.routes.js';
import {
    describeTask, finishTask, FLOWER_WAIT, FLOWERS, GLASSES_WAIT, isSolved, PAID_MOVE, secondsUntil,
    SOUVENIR_JOB_SECONDS, SOUVENIRS_PER_JOB, SOUVENIRS_TO_MAKE, TASK_REWARDS, weddingTasksOf,
} from './planning.tasks.js';

const REWARD_THUMBS = { bouquet: 1, glasses: 2, souvenirs: 3 };

/** The wedding of the request: the bride's whom she helps. */
function weddingOf(player, fields) {
    fields.text('step');
    const partyId = fields.text('party_id', '');
    const bride = player.party.bride;
    if (!bride || String(bride.partyId) !== partyId) refuse('You are not a bridesmaid of this wedding.');
    return weddingTasksOf(player, partyId);
}

function describe(player, fields) {
    const { statuses, tasks } = weddingOf(player, fields);
    const key = fields.text('task_id');
    switch (key) {
        case 'bouquet': {
            const task = tasks.bouquet;
            return {
                bouquets: FLOWERS,
                collectedBouquets: task.collected,
                task: describeTask(key, statuses.bouquet, task, task.collected.length, FLOWERS.length, secondsUntil(task.nextPickAt)),
            };
        }
        case 'glasses': {
            const task = tasks.glasses;
            return { task: describeTask(key, statuses.glasses, task, 0, 1, secondsUntil(task.nextFreeAt)) };
        }
        case 'souvenirs': {
            const task = tasks.souvenirs;
            const job = task.job;
            const left = job ? secondsUntil(job.until) : 0;
            return {
                task: describeTask(key, statuses.souvenirs, task, task.made, SOUVENIRS_TO_MAKE, 0),
                souvenirsCount: String(task.made),
                souvenirsToMake: String(SOUVENIRS_TO_MAKE),
                activeJob: job
                    ? { status: left > 0 ? '1' : '2', timeLeft: String(left), totalTime: String(SOUVENIR_JOB_SECONDS) }
                    : { status: '0' },
            };
        }
        case 'shop':
            return { isShopOpened: '1', task: describeTask(key, statuses.shop, { rewarded: false }, 0, 1, 0) };
        default:
            return refuse('There is no such task.');
    }
}

/** The reward of a task that she finished, for her as a bridesmaid. */
export function claimWeddingTask(player, fields) {
    const { statuses, tasks } = weddingOf(player, fields);
    const key = fields.text('task_id');
    const task = found(tasks[key], 'task');
    if (statuses[key] !== '2') refuse('This task is not finished yet.');
    if (task.rewarded) refuse('You have taken this reward already.');
    task.rewarded = true;
    const rewards = reward(player, TASK_REWARDS[key]);
    return ok({
        message: 'Thank you for your help! Here is your reward.',
        rewards: [...rewards, { item: { thumb: `img/layout/party-center/weddings/st21/reward-${REWARD_THUMBS[key]}.png` } }],
    });
}

function neighbours(board, id) {
    const flat = board.flat();
    const side = board.length;
    const [at, empty] = [flat.indexOf(id), flat.indexOf('0')];
    const [row, column, emptyRow, emptyColumn] = [Math.floor(at / side), at % side, Math.floor(empty / side), empty % side];
    return at >= 0 && Math.abs(row - emptyRow) + Math.abs(column - emptyColumn) === 1 ? { at, empty } : null;
}

export default {
    'party/planning/bridesmaids/get/task': (player, fields) =>
        fields.text('task_id', '') === '4' ? describeBridesmaidStore(player, fields) : describe(player, fields),

    'party/planning/bridesmaids/get/bouquet'(player, fields) {
        const { statuses, tasks } = weddingOf(player, fields);
        const task = tasks.bouquet;
        const id = fields.text('bouquet_id');
        if (!FLOWERS.includes(id)) refuse('There is no such flower.');
        if (task.collected.includes(id)) refuse('This flower is in the bouquet already.');
        if (secondsUntil(task.nextPickAt) > 0) refuse('The next flower can be picked a little later.');
        task.collected.push(id);
        if (task.collected.length === FLOWERS.length) {
            finishTask(statuses, 'bouquet');
            return ok({ message: 'The bouquet is complete!' });
        }
        task.nextPickAt = clock.now() + FLOWER_WAIT;
        return ok({ nextFreeTry: String(FLOWER_WAIT) });
    },

    'party/planning/bridesmaids/puzzle/get': (player, fields) => ({ piecesMap: weddingOf(player, fields).tasks.glasses.board }),

    'party/planning/bridesmaids/puzzle/paid/move/price'(player, fields) {
        weddingOf(player, fields);
        return { currency: PAID_MOVE.currency, price: String(PAID_MOVE.price) };
    },

    'party/planning/bridesmaids/puzzle/move'(player, fields) {
        const { statuses, tasks } = weddingOf(player, fields);
        const task = tasks.glasses;
        if (statuses.glasses === '2') refuse('The glasses are ready already.');
        const move = neighbours(task.board, fields.text('element_id')) ?? refuse('This piece cannot move there.');
        const waiting = secondsUntil(task.nextFreeAt) > 0;
        if (waiting && fields.text('is_paid', '') !== '1') refuse('Your next free move comes a little later.');
        if (waiting) charge(player, PAID_MOVE.price, DIAMONDS);
        const flat = task.board.flat();
        [flat[move.at], flat[move.empty]] = [flat[move.empty], flat[move.at]];
        const side = task.board.length;
        task.board = Array.from({ length: side }, (_, row) => flat.slice(row * side, row * side + side));
        task.nextFreeAt = clock.now() + GLASSES_WAIT;
        if (isSolved(task.board)) {
            finishTask(statuses, 'glasses');
            return ok({ message: 'The glasses are ready for the toast!' });
        }
        return ok();
    },

    'party/planning/bridesmaids/start/souvenirs'(player, fields) {
        const task = weddingOf(player, fields).tasks.souvenirs;
        if (task.job) return { message: 'Your souvenirs are being made.' };
        task.job = { until: clock.now() + SOUVENIR_JOB_SECONDS };
        return { message: 'You started making souvenirs.' };
    },

    'party/planning/bridesmaids/try/souvenirs'(player, fields) {
        const { statuses, tasks } = weddingOf(player, fields);
        const task = tasks.souvenirs;
        if (!task.job || secondsUntil(task.job.until) > 0) return { message: 'Your souvenirs are not ready yet.' };
        task.job = null;
        task.made = Math.min(SOUVENIRS_TO_MAKE, task.made + SOUVENIRS_PER_JOB);
        if (task.made >= SOUVENIRS_TO_MAKE) finishTask(statuses, 'souvenirs');
        return { message: `${SOUVENIRS_PER_JOB} souvenirs are ready.` };
    },
};
