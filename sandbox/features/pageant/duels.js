// Her duels on the pageant's stage. A duel waits for an opponent, then for judges, and is decided when its time
// is up; each step is pushed to her pageant room while she is in it, and is there to read when she comes back.

import { clock, gameSocket, random } from '#sandbox';
import { duelLady, displayLady, stageLadies } from './ladies.js';

export const ROOM_EVENT = 'beautyPageantDuelUpdate';
export const OPPONENT_SECONDS = 20;
export const JUDGING_SECONDS = 60;
export const TUTORIAL_JUDGING_SECONDS = 5;
export const PAGE_SIZE = 10;
const WIN_DOLLARS = 150;
const WIN_KEYS = 3;

export const roomOf = (player) => `pageant-${player.id}`;

/** A duel as the answers hold it: "duel" with its status, reward and report. */
function duelRecord(duel, player) {
    const finished = duel.stage === 'finished';
    const winner = duel.won ? player.ladyId : duel.opponentId;
    const loser = duel.won ? duel.opponentId : player.ladyId;
    return {
        id: String(duel.id),
        duel_id: String(duel.id),
        status: finished ? (duel.won ? '1' : '0') : duel.stage === 'opponent' ? '1' : '2',
        judge_time: '30',
        ...(finished && {
            reward: duel.won ? { dollars: { amount: String(WIN_DOLLARS) }, keys: { amount: String(WIN_KEYS) } } : false,
            claim: duel.won && !duel.claimed ? '0' : '1',
            report: { duel_id: String(duel.id), winner_lady_id: String(winner), loser_lady_id: String(loser) },
        }),
    };
}

/** Until the duel is decided: a duel without an opponent yet also waits for its judges after that. */
const secondsLeft = (duel) =>
    Math.max(0, clock.until(duel.nextAt) + (duel.stage === 'opponent' ? JUDGING_SECONDS : 0));

/** The update of one duel, as the room pushes it and the status check answers it. */
export function duelUpdate(player, duel) {
    return {
        duel: duelRecord(duel, player),
        time_left: String(secondsLeft(duel)),
        first_lady: duelLady(player, player.ladyId),
        ...(duel.opponentId && { second_lady: duelLady(player, duel.opponentId) }),
        ...(duel.stage === 'finished' && { winner_flag: duel.won ? '1' : '0' }),
    };
}

/** A row of "active_duels" or "finished_duels". */
export function logEntry(player, duel) {
    const { duel: record } = duelUpdate(player, duel);
    const entry = { ...record, time_left: String(secondsLeft(duel)) };
    if (duel.opponentId) entry.display_lady = displayLady(player, duel.opponentId);
    if (duel.stage === 'finished') entry.status = duel.won ? '1' : '0';
    return entry;
}

function pickOpponent(player) {
    const near = stageLadies().filter(({ level }) => Math.abs(level - player.level) <= 10);
    return random.pick(near.length ? near : stageLadies()).id;
}

const findDuel = (player, id) => player.pageant.duels.find((duel) => duel.id === Number(id));

function push(player, duel) {
    gameSocket.pushTo(roomOf(player), ROOM_EVENT, duelUpdate(player, duel));
}

function advance(player, duelId) {
    const duel = findDuel(player, duelId);
    if (!duel || duel.stage === 'finished') return;
    if (duel.stage === 'opponent') {
        duel.stage = 'judges';
        duel.opponentId = pickOpponent(player);
        duel.nextAt = clock.now() + JUDGING_SECONDS;
        clock.after(JUDGING_SECONDS, (later) => advance(later, duelId));
    } else {
        duel.stage = 'finished';
        // She wins two duels of three, so that there is something to collect.
        duel.won = (duel.id - 5000) % 3 !== 0;
        duel.nextAt = clock.now();
    }
    push(player, duel);
}

/** A new duel of hers, waiting for an opponent. */
export function startDuel(player) {
    const duel = { id: player.pageant.nextDuelId++, stage: 'opponent', opponentId: null, won: false, claimed: false };
    duel.nextAt = clock.now() + OPPONENT_SECONDS;
    player.pageant.duels.unshift(duel);
    clock.after(OPPONENT_SECONDS, (later) => advance(later, duel.id));
    return duel;
}

/** Her first duel, which the guide leads: an opponent at once, and a win to collect in the next steps. */
export function startTutorialDuel(player) {
    const opponentId = pickOpponent(player);
    const duel = { id: player.pageant.nextDuelId++, stage: 'judges', opponentId, won: false, claimed: false };
    Object.assign(duel, { isTutorial: true, startedAt: clock.now(), nextAt: clock.now() + JUDGING_SECONDS });
    player.pageant.duels.unshift(duel);
    clock.after(JUDGING_SECONDS, (later) => winTutorialDuel(later, findDuel(later, duel.id)));
    return duel;
}

function winTutorialDuel(player, duel) {
    if (!duel || duel.stage === 'finished') return;
    Object.assign(duel, { stage: 'finished', won: true, nextAt: clock.now() });
    push(player, duel);
}

/**
 * The judges of her first duel are done by the time she comes back to the pageant: while she is still on its stage the
 * guide sends her on, and a reward to collect there would call her away from it.
 */
export function decideTutorialDuelsOnReturn(player) {
    for (const duel of player.pageant.duels) {
        if (duel.isTutorial && clock.now() >= duel.startedAt + TUTORIAL_JUDGING_SECONDS) winTutorialDuel(player, duel);
    }
}

/** A finished duel of the past, won or lost, for her history. */
export function pastDuel(id, opponentId, won, claimed) {
    return { id, stage: 'finished', opponentId, won, claimed, nextAt: 0 };
}

export const unclaimed = (player) => player.pageant.duels.filter((duel) => duel.stage === 'finished' && duel.won && !duel.claimed);

export const rewardOf = () => ({ dollars: WIN_DOLLARS, keys: WIN_KEYS });

export { findDuel };

/** Her history by page, from 1: the active duels come first on the first page. */
export function pageOf(player, page) {
    const active = player.pageant.duels.filter((duel) => duel.stage !== 'finished');
    const finished = player.pageant.duels.filter((duel) => duel.stage === 'finished');
    const rows = finished.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE);
    return {
        active_duels: page === 1 ? active.map((duel) => logEntry(player, duel)) : [],
        finished_duels: rows.map((duel) => logEntry(player, duel)),
        has_more_duel_logs: finished.length > page * PAGE_SIZE,
    };
}
