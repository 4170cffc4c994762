// The wedding tasks that she does as a bride's bridesmaid: the bouquet's flowers, picked one at a time with a wait
// between free picks; the glasses' sliding puzzle, whose moves are free once the wait is over and cost diamonds
// before; the souvenirs, made in timed jobs; and the bridesmaids' store, open while the wedding is planned.
// Each wedding keeps its own tasks, and their states are those of the task list (`tasksOf`).

import { clock, MINUTE } from '#sandbox';
import { tasksOf } from './planning.js';

export const FLOWERS = Array.from({ length: 10 }, (_, index) => `flower${index + 1}`);
export const FLOWER_WAIT = 20;
export const GLASSES_SOLVED = [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '0']];
/** Two moves from solved: the 5 up, then the 8 to the left. */
const GLASSES_START = [['1', '2', '3'], ['4', '0', '6'], ['7', '5', '8']];
export const GLASSES_WAIT = 30 * MINUTE;
export const PAID_MOVE = { currency: '3', price: 5 };
export const SOUVENIRS_TO_MAKE = 10;
export const SOUVENIRS_PER_JOB = 5;
export const SOUVENIR_JOB_SECONDS = 60;
export const TASK_REWARDS = { bouquet: { dollars: 300 }, glasses: { dollars: 400 }, souvenirs: { dollars: 500 } };

/** The tasks of the wedding that she helps, made on first use from the task list's states. */
export function weddingTasksOf(player, partyId) {
    player.planning.tasks ??= {};
    const statuses = (player.planning.tasks[partyId] ??= { ...tasksOf(player, partyId) });
    player.planning.weddingTasks ??= {};
    const tasks = (player.planning.weddingTasks[partyId] ??= {
        bouquet: { collected: statuses.bouquet === '2' ? [...FLOWERS] : [], nextPickAt: 0, rewarded: false },
        glasses: { board: statuses.glasses === '2' ? GLASSES_SOLVED : GLASSES_START, nextFreeAt: 0, rewarded: false },
        souvenirs: { made: statuses.souvenirs === '2' ? SOUVENIRS_TO_MAKE : 0, job: null, rewarded: false },
    });
    return { statuses, tasks };
}

/** The task as the task answers send it under "task". */
export function describeTask(name, status, task, progress, total, timeLeft) {
    return {
        name,
        status,
        rewarded: String(task.rewarded),
        data: { progress: String(progress), total: String(total), ...(timeLeft > 0 ? { time_left: String(timeLeft) } : {}) },
    };
}

/** A task is finished: its state is "2", and the next one is under way. */
export function finishTask(statuses, key) {
    statuses[key] = '2';
    const next = Object.keys(statuses).find((each) => statuses[each] === '0');
    if (next) statuses[next] = '1';
}

export const isSolved = (board) => board.flat().join() === GLASSES_SOLVED.flat().join();

export const secondsUntil = (time) => clock.until(time);
