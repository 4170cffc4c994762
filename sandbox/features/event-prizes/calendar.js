// The advent calendar: a door for each day of the event, in December, counted from the event's start. Today's door
// opens for free, a missed one for emeralds; the final reward is free once every door is open, else for diamonds.

import { charge, clock, DAY, DIAMONDS, EMERALDS, refuse } from '#sandbox';
import { EVENTS } from '#features/events/list.js';
import { dressAt, give, itemRecord } from './rewards.js';

const CALENDAR = EVENTS.find(({ type }) => type === 'christmascalendar');
const DAYS = Math.round(CALENDAR.lasts / DAY);
export const DATE_PRICE = 50;
export const FINAL_PRICE = 100;
const FINAL = dressAt(40);

export const fresh = () => ({ startedAt: clock.now(), opened: [], finalOwned: false });

const todayOf = (player) => Math.floor((clock.now() - player.eventPrizes.calendar.startedAt) / DAY);
const pad = (value) => String(value).padStart(2, '0');
/** The date of the door with that index, in the December of the sandbox's year. */
const dateOf = (index) => `${new Date(clock.now() * 1000).getUTCFullYear()}-12-${pad(index + 1)}`;

function statusOf(player, index) {
    const today = todayOf(player);
    if (index === today) return '1';
    return index < today ? '2' : '0';
}

const allOpen = (calendar) => calendar.opened.length === DAYS;

export function describeCalendar(player) {
    const calendar = player.eventPrizes.calendar;
    const rewards = Array.from({ length: DAYS }, (_, index) => [dateOf(index), {
        ...itemRecord(dressAt(32 + index)),
        status: statusOf(player, index),
        owned: calendar.opened.includes(index) ? 'True' : 'False',
    }]);
    return {
        rewards: Object.fromEntries(rewards),
        finalRewards: [itemRecord(FINAL)],
        hasCalendarRewards: allOpen(calendar) ? 'True' : 'False',
        hasFinalRewards: calendar.finalOwned ? 'True' : 'False',
    };
}

export function openDate(player, date) {
    const calendar = player.eventPrizes.calendar;
    const index = Array.from({ length: DAYS }, (_, each) => each).find((each) => dateOf(each) === date);
    if (index === undefined) refuse('There is no such date.');
    if (calendar.opened.includes(index)) refuse('This door is already open.');
    const status = statusOf(player, index);
    if (status === '0') refuse('This door opens later.');
    if (status === '2') charge(player, DATE_PRICE, EMERALDS);
    calendar.opened.push(index);
    const item = dressAt(32 + index);
    give(player, item);
    return { reward: itemRecord(item) };
}

export function claimFinal(player) {
    const calendar = player.eventPrizes.calendar;
    if (calendar.finalOwned) refuse('The final reward is yours already.');
    if (!allOpen(calendar)) charge(player, FINAL_PRICE, DIAMONDS);
    calendar.finalOwned = true;
    give(player, FINAL);
}

/** The calendar a few days in, with the first door opened. */
export function midway(player) {
    player.eventPrizes.calendar.startedAt = clock.now() - 3 * DAY - DAY / 2;
    player.eventPrizes.calendar.opened = [0];
}
