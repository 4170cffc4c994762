// The planning of her engagement or wedding: which planning she is in, how far it has come, how long her planner
// still works, and each step's own state under its key. The rows and the keys are those of docs/planning.md, in
// the order of the server's step positions.
//
// A step of any planning answers "party/planning/get/step/data" through `defineSteps`: a file of this folder that
// builds steps calls it with { key: (player, planning, type) => data } and keeps its state in `stepState(player, key)`.

import { clock, DAY } from '#sandbox';
import { PLANNING, WEDDING, ENGAGEMENT } from './parties.js';

export const ENGAGEMENT_STEPS = [
    'date', 'place', 'invitations', 'sendinvitations', 'car', 'ladyoutfit', 'ladyappearance', 'fianceoutfit',
    'hiredecorations', 'decorate', 'drinks', 'food', 'music', 'ring', 'ladytoast', 'gifts',
];
export const WEDDING_STEPS = [
    'date', 'place', 'bridesmaids', 'maidofhonour', 'invitations', 'sendinvitations', 'ladyoutfit', 'ladyappearance',
    'fianceoutfit', 'fianceappearance', 'car', 'hiredecorations', 'decorate', 'food', 'weddingcake', 'champagne',
    'music', 'photographer', 'phototheme', 'ring', 'ladytoast', 'fiancetoast', 'gifts',
];
/** The bridesmaid tasks of a wedding; the last is offered to the bridesmaids alone. */
export const WEDDING_TASKS = ['bouquet', 'glasses', 'souvenirs', 'shop'];

/** The planner's plans: id, weeks and price in emeralds, in the order that the popup's tiles show them. */
export const PLANNER_PLANS = [
    { id: '1', weeks: 1, price: 150 },
    { id: '2', weeks: 2, price: 280 },
    { id: '3', weeks: 4, price: 1500 },
];

const steps = new Map();

/** Adds steps' data by key; a key that two files claim is a mistake. */
export function defineSteps(table) {
    for (const [key, describe] of Object.entries(table)) {
        if (steps.has(key)) throw new Error(`Two files describe the planning step "${key}"`);
        steps.set(key, describe);
    }
}

export const describeStep = (key) => steps.get(key) ?? null;

/** A fresh planning: nothing chosen, no planner, at the first step. */
export const newPlanning = () => ({ kind: null, partyId: null, position: 1, agentUntil: 0, steps: {} });

/** The planning that she is in, with its party: her wedding once her engagement is behind her. */
export function planningOf(player) {
    const planning = player.planning;
    const party = planning.partyId && player.party.own.find((each) => each.id === planning.partyId);
    if (!party) return null;
    return { ...planning, party, keys: party.type === WEDDING ? WEDDING_STEPS : ENGAGEMENT_STEPS };
}

/** The party that a planning begins, when she has none: her engagement, or her wedding after it. */
export function startPlanning(player) {
    if (planningOf(player)) return planningOf(player);
    const engaged = player.party.own.some((each) => each.type === ENGAGEMENT && each.status !== PLANNING);
    const type = engaged ? WEDDING : ENGAGEMENT;
    const id = 110 + player.party.own.length;
    player.party.own.push({
        id, type, status: PLANNING, host: 0, name: type === WEDDING ? 'Our Wedding' : 'Our Engagement',
        text: '', start: clock.now() + 14 * DAY, end: clock.now() + 14 * DAY + 6 * 3600, guests: 0, votes: 0,
    });
    Object.assign(player.planning, { ...newPlanning(), kind: type === WEDDING ? 'wedding' : 'engagement', partyId: id });
    return planningOf(player);
}

/** Her state of one step, made on first use. */
export function stepState(player, key) {
    return (player.planning.steps[key] ??= { completed: false });
}

/** The step is done; when it was the unlocked one, the next unlocks. */
export function completeStep(player, key) {
    const planning = planningOf(player);
    stepState(player, key).completed = true;
    if (!planning) return;
    const index = planning.keys.indexOf(key);
    if (index + 1 === planning.position && planning.position < planning.keys.length) player.planning.position += 1;
}

export const agentTimeLeft = (player) => clock.until(player.planning.agentUntil);

/** The states of a wedding's bridesmaid tasks: "0" not begun, "1" under way, "2" finished. */
export function tasksOf(player, partyId) {
    const held = player.planning.tasks?.[partyId];
    return held ?? Object.fromEntries(WEDDING_TASKS.map((key, index) => [key, index === 0 ? '2' : index === 1 ? '1' : '0']));
}
