// Presets of the wedding's later steps: her wedding's planning brought to one step, with her planner at work.

import { clock, DAY } from '#sandbox';
import { cast } from '#features/town/cast.js';
import { BIRTHDAY, ENGAGEMENT, WEDDING } from './parties.js';
import { ENGAGEMENT_STEPS, newPlanning, startPlanning, WEDDING_STEPS } from './planning.js';

const done = (keys) => Object.fromEntries(keys.map((key) => [key, { completed: true }]));

/** Her wedding's planning has come to the step of that key, every earlier one done. */
function atStep(player, key) {
    player.party.own = player.party.own.filter((party) => party.type !== BIRTHDAY);
    const position = WEDDING_STEPS.indexOf(key) + 1;
    Object.assign(player.planning, {
        ...newPlanning(),
        kind: 'wedding',
        partyId: 102,
        position,
        agentUntil: clock.now() + 3 * DAY,
        steps: done(WEDDING_STEPS.slice(0, position - 1)),
    });
}

/** Her engagement party's planning has come to the step of that key, every earlier one done; her wedding waits. */
function atEngagementStep(player, key) {
    player.party.own = player.party.own.filter((party) => ![BIRTHDAY, ENGAGEMENT, WEDDING].includes(party.type));
    player.planning = newPlanning();
    startPlanning(player);
    const position = ENGAGEMENT_STEPS.indexOf(key) + 1;
    Object.assign(player.planning, {
        position,
        agentUntil: clock.now() + 3 * DAY,
        steps: done(ENGAGEMENT_STEPS.slice(0, position - 1)),
    });
}

export const presets = {
    /** Her wedding's planning at the place, with no hall rented yet. */
    'planning-place': (player) => atStep(player, 'place'),
    /** Her engagement's planning at the drinks, none chosen yet. */
    'planning-drinks': (player) => atEngagementStep(player, 'drinks'),
    /** Her wedding's planning at the bridesmaids, none asked yet. */
    'planning-bridesmaids': (player) => atStep(player, 'bridesmaids'),
    /** Her wedding's planning at the food, none chosen yet. */
    'planning-food': (player) => atStep(player, 'food'),
    /** Her wedding's planning at the guests, with twelve ladies invited to the terrace's fifty places. */
    'planning-guests': (player) => {
        atStep(player, 'sendinvitations');
        player.party.invited = cast().filter(({ id }) => id !== 2108).slice(0, 12).map(({ id }) => id);
    },
    /** Her wedding's planning at the maid of honour, her two bridesmaids to choose from. */
    'planning-maid': (player) => atStep(player, 'maidofhonour'),
    /** Her wedding's planning at the photo theme, the toasts to follow. */
    'planning-phototheme': (player) => atStep(player, 'phototheme'),
    /** Her wedding's planning at her toast. */
    'planning-toast': (player) => atStep(player, 'ladytoast'),
    /** Her wedding's planning at the rings: the first square for emeralds, then two magnifiers. */
    'planning-ring': (player) => atStep(player, 'ring'),
    /** Her wedding's planning at her fiance's suit. */
    'planning-fianceoutfit': (player) => atStep(player, 'fianceoutfit'),
    /** Her wedding's planning at hiring the hall's decorations. */
    'planning-hiredecorations': (player) => atStep(player, 'hiredecorations'),
    /** Her engagement's planning at the ring, with too few emeralds for its first try. */
    'planning-engagement-ring': (player) => {
        atEngagementStep(player, 'ring');
        player.emeralds = 10;
    },
};
