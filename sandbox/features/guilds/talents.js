// The club's talents: timed bonuses of which one runs at a time, each cooling down after its time.

import { clock, HOUR } from '#sandbox';
import { sinceOf } from './works.js';

export const TALENTS = [
    { id: 1, name: 'Golden Touch', info: 'Dollars from duels +10%', hours: 24, price: { dollars: 50000, emeralds: 0, credits: 0 } },
    { id: 2, name: 'Runway Nerves', info: 'Every stat in duels +5%', hours: 12, price: { dollars: 20000, emeralds: 150, credits: 0 } },
    { id: 3, name: 'Full House', info: 'Three more members for a while', hours: 48, price: { dollars: 0, emeralds: 400, credits: 20 } },
    { id: 4, name: 'Lucky Throw', info: 'Tomatoes hit twice as hard', hours: 6, price: { dollars: 8000, emeralds: 0, credits: 5 } },
    { id: 5, name: 'Fan Club', info: 'Prestige from won duels +20%', hours: 24, price: { dollars: 0, emeralds: 0, credits: 60 } },
];

const COOL_HOURS = 30;
const texts = (price) => Object.fromEntries(Object.entries(price).map(([key, value]) => [key, String(value)]));

/** A talent's state now: "1" running, "2" cooling down, "" ready; with its start and the seconds left. */
export function stateOf(player, talent) {
    const works = player.clubWorks;
    const state = works.talents[talent.id];
    if (!state) return { status: '', left: 0, start: null };
    const start = sinceOf(works) + state.from;
    const activeLeft = clock.until(start + talent.hours * HOUR);
    if (activeLeft > 0) return { status: '1', left: activeLeft, start };
    const coolLeft = clock.until(start + talent.hours * HOUR + COOL_HOURS * HOUR);
    if (coolLeft > 0) return { status: '2', left: coolLeft, start };
    return { status: '', left: 0, start: null };
}

const activations = (player, talent) => player.clubWorks.activations[talent.id] ?? 0;
const priceAfter = (talent, times) =>
    Object.fromEntries(Object.entries(talent.price).map(([key, value]) => [key, Math.round(value * (1 + times / 2))]));

/** A talent object of the talents answers. */
export function talentObject(player, talent) {
    const { status, left, start } = stateOf(player, talent);
    const times = activations(player, talent);
    return {
        talent: String(talent.id),
        status,
        ...texts(priceAfter(talent, times)),
        next_price: talent.id === 5 ? 'False' : texts(priceAfter(talent, times + 1)),
        name_translated: talent.name,
        reward_info_translated: talent.info,
        description_translated: `${talent.info}, for ${talent.hours} hours. Then it rests for ${COOL_HOURS} hours.`,
        started_on: start === null ? '' : clock.date(start),
        active_talent_duration: talent.hours * HOUR,
        ...(left > 0 ? { time_left: left } : {}),
    };
}

export const runningTalent = (player) => TALENTS.find((talent) => stateOf(player, talent).status === '1');

/** The club record's "active_talent", or none. */
export function activeTalent(player) {
    const talent = runningTalent(player);
    if (!talent) return null;
    const object = talentObject(player, talent);
    return {
        info: {
            id: object.talent,
            status: object.status,
            started_on: object.started_on,
            active_talent_duration: object.active_talent_duration,
            time_left: object.time_left,
            dollars: Number(object.dollars),
            emeralds: Number(object.emeralds),
            credits: Number(object.credits),
        },
        next_talent_prices: object.next_price === 'False' ? {} : object.next_price,
    };
}
