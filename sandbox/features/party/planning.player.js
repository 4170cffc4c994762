import { clock, DAY, HOUR, MINUTE } from '#sandbox';
import { BIRTHDAY, ENGAGEMENT, PLANNING } from './parties.js';
import { ENGAGEMENT_STEPS, newPlanning, WEDDING_STEPS } from './planning.js';
import { decoratedHall } from './room.js';
import { sampleWishes } from './wishes.js';

const done = (...keys) => Object.fromEntries(keys.map((key) => [key, { completed: true }]));

/** A new player plans nothing yet. */
export const fresh = () => ({ planning: newPlanning() });

/** Her wedding is being planned: the date, the place and her bridesmaids are settled; her planner's time is over. */
export const veteran = () => ({
    planning: {
        ...newPlanning(),
        kind: 'wedding',
        partyId: 102,
        position: 5,
        steps: done('date', 'place', 'bridesmaids', 'maidofhonour'),
    },
});

const wedding = (player) => player.party.own.find((party) => party.id === 102);
/** Her birthday is on tonight, and no party is planned while one of hers runs. */
const withoutBirthday = (player) => (player.party.own = player.party.own.filter((party) => party.type !== BIRTHDAY));

export const presets = {
    /** Her wedding's planning at its first step, and no planner hired. */
    'planning-no-planner': (player) => {
        withoutBirthday(player);
        Object.assign(player.planning, { ...newPlanning(), kind: 'wedding', partyId: 102 });
    },
    /** Her wedding's planning has come to the car; the card is not written yet. */
    'planning-car': (player) => {
        withoutBirthday(player);
        Object.assign(player.planning, {
            ...newPlanning(),
            kind: 'wedding',
            partyId: 102,
            position: WEDDING_STEPS.indexOf('car') + 1,
            agentUntil: clock.now() + 2 * DAY,
            steps: done(...WEDDING_STEPS.slice(0, WEDDING_STEPS.indexOf('car')).filter((key) => key !== 'invitations')),
        });
    },
    /** Her wedding's planning has come to decorating the hall: eleven of its twelve decorations are placed. */
    'planning-decorate': (player) => {
        withoutBirthday(player);
        const position = WEDDING_STEPS.indexOf('decorate') + 1;
        Object.assign(player.planning, {
            ...newPlanning(),
            kind: 'wedding',
            partyId: 102,
            position,
            agentUntil: clock.now() + 2 * DAY,
            steps: done(...WEDDING_STEPS.slice(0, position - 1)),
        });
        player.partyRoom.decoration = decoratedHall();
    },
    /** Her wedding's planning has come to its last step, the wish list, with two wishes on it. */
    'planning-last-step': (player) => {
        withoutBirthday(player);
        Object.assign(player.planning, {
            ...newPlanning(),
            kind: 'wedding',
            partyId: 102,
            position: WEDDING_STEPS.length,
            agentUntil: clock.now() + 5 * DAY,
            steps: { ...done(...WEDDING_STEPS.slice(0, -1)), gifts: { completed: false, wishes: sampleWishes() } },
        });
    },
    /** Her planner's time runs out within the minute. */
    'planning-planner-ending': (player) => {
        withoutBirthday(player);
        player.planning.agentUntil = clock.now() + 45;
    },
    /** Engaged to Julian, with no party behind her: the engagement party is hers to plan. */
    'planning-engagement': (player) => {
        withoutBirthday(player);
        player.party.own = player.party.own.filter((party) => party !== wedding(player) && party.type !== ENGAGEMENT);
        player.planning = newPlanning();
    },
    /** Her engagement party begins in ten minutes, all planned but for her dress: two of its three pieces are bought. */
    'engagement-tonight': (player) => {
        const start = clock.now() + 10 * MINUTE;
        player.party.own = [{
            id: 110, type: ENGAGEMENT, status: PLANNING, host: 0, name: 'Our Engagement',
            text: 'Julian asked, and tonight we dance.', start, end: start + 6 * HOUR, guests: 18, votes: 0,
        }];
        Object.assign(player.planning, {
            ...newPlanning(),
            kind: 'engagement',
            partyId: 110,
            position: ENGAGEMENT_STEPS.length,
            agentUntil: clock.now() + 2 * DAY,
            steps: done(...ENGAGEMENT_STEPS.filter((key) => key !== 'ladyoutfit')),
        });
    },
    /** Engaged, but one level short of planning a party. */
    'engaged-level-19': (player) => Object.assign(player, { level: 19 }),
};
