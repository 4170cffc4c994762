// The planning steps that are mostly a form or a link: the date, the invitation card, the car, the decoration, the
// wish list and the two looks. Each keeps its state under its step key (planning.js).

import { charge, clock, DAY, DIAMONDS, EMERALDS, found, ok, refuse } from '#sandbox';
import { completeStep, defineSteps, planningOf, stepState } from './planning.js';
import { MAXIMUM as MAXIMUM_WISHES } from './wishes.js';

const HOURS = ['17:00', '18:00', '19:00', '20:00', '21:00'];
const DATE_CHANGE_PRICE = 25;
/** The booked hour of each day: the days offered are those that can be chosen, each with free hours. */
const bookedHour = (day) => (day * 2) % HOURS.length;

const dayText = (time) => clock.date(time).slice(0, 10);

/** The days that can be chosen, from two days ahead, each with its hours and whether they are free. */
function dateOffer() {
    const first = Math.floor(clock.now() / DAY) * DAY + 2 * DAY;
    return Object.fromEntries(
        Array.from({ length: 7 }, (_, day) => [
            dayText(first + day * DAY),
            Object.fromEntries(HOURS.map((hour, index) => [hour, index !== bookedHour(day)])),
        ]),
    );
}

/** Her saved start, as the server writes it: "2026-05-02 19:00". */
function savedDate(player) {
    const state = stepState(player, 'date');
    if (state.date) return state.date;
    const planning = planningOf(player);
    return state.completed && planning ? clock.date(planning.party.start).slice(0, 16) : null;
}

export const CARD_BACKGROUNDS = [1, 2, 3, 4];
const cardPicture = (id) => `img/layout/party-center/invitations/background-${id}.jpg`;

/** The cars that the planning offers, of the garage's models, in their colours of the clothes palette. */
export const PARTY_CARS = [
    { id: 31, model: 'roadster', name: 'Amore <b>Spider</b>', tooltip: 'Amore <b>Spider</b><br/>An open roadster for two', colors: [72, 49, 5], currency: EMERALDS, price: 120 },
    { id: 32, model: 'coupe', name: 'Serenata Coupé', tooltip: 'Serenata Coupé<br />Ivory leather and a long bonnet', colors: [33, 11, 2, 38], currency: DIAMONDS, price: 60 },
    { id: 33, model: 'runabout', name: 'Petite Fleur', tooltip: 'Petite Fleur', colors: [], paint: 20, currency: EMERALDS, price: 400 },
];

const describeCar = (car) => ({
    id: String(car.id),
    colors: car.colors.map(String),
    currency: String(car.currency),
    price: String(car.price),
    tooltip: car.tooltip,
    // A car of one paint has its colour in its picture's path.
    body_pattern: `img/cars/${car.model}-c${car.paint ?? '$color'}.png`,
});

/** What she bought for a look step, and how many the step asks for. */
const LOOK_GOAL = 3;
const DECORATION_GOAL = 12;

defineSteps({
    date(player) {
        const saved = savedDate(player);
        return {
            canChangeDate: 'true',
            ...(saved ? { date: saved, price: String(DATE_CHANGE_PRICE) } : {}),
            validDate: dateOffer(),
        };
    },

    invitations(player) {
        const state = stepState(player, 'invitations');
        const saved = savedDate(player);
        return {
            backgroundId: String(state.background ?? 1),
            backgrounds: Object.fromEntries(CARD_BACKGROUNDS.map((id) => [String(id), { image: cardPicture(id) }])),
            title: state.title ?? false,
            content: state.content ?? false,
            date: saved ?? false,
        };
    },

    car: () => ({ cars: PARTY_CARS.map(describeCar) }),

    /** The pieces that stand in the hall, which she sees there; the goal reached completes the step. */
    decorate(player) {
        const state = stepState(player, 'decorate');
        const used = (player.partyRoom?.decoration?.placed ?? []).filter(({ kind }) => kind === 'item').length;
        if (used >= DECORATION_GOAL && !state.completed) completeStep(player, 'decorate');
        return { usedItems: String(used), goal: String(DECORATION_GOAL) };
    },

    gifts: (player) => ({
        countGiftsInWishlist: String(stepState(player, 'gifts').wishes?.length ?? 0),
        maximumWishes: String(MAXIMUM_WISHES),
    }),

    ladyappearance: (player) => ({ unlockedAppearances: String(stepState(player, 'ladyappearance').bought?.length ?? 0), goal: String(LOOK_GOAL) }),

    fianceappearance: (player) => ({ unlockedAppearances: String(stepState(player, 'fianceappearance').bought?.length ?? 0), goal: String(LOOK_GOAL) }),
});

export default {
    'party/planning/date/save'(player, fields) {
        const step = fields.text('step');
        const date = fields.text('date');
        const hour = fields.text('hour');
        const hours = dateOffer()[date];
        if (!hours || hours[hour] === undefined) refuse('This date cannot be chosen.');
        if (!hours[hour]) refuse('This hour is booked already. Please choose another one.');
        const planning = found(planningOf(player), 'planning');
        if (savedDate(player)) charge(player, DATE_CHANGE_PRICE, DIAMONDS);
        const state = stepState(player, step);
        state.date = `${date} ${hour}`;
        const start = Date.parse(`${date}T${hour}:00Z`) / 1000;
        Object.assign(planning.party, { start, end: start + 6 * 3600 });
        const wasDone = state.completed;
        completeStep(player, step);
        // Written as she reads dates in the game, not as the request carries them.
        const day = date.split('-').reverse().join('.');
        return ok({ message: wasDone ? `Your party now starts on ${day} at ${hour}.` : `Your party will start on ${day} at ${hour}. Save the date!` });
    },

    'party/planning/invitations/save'(player, fields) {
        const step = fields.text('step');
        const title = fields.text('title');
        const content = fields.text('content');
        const background = fields.number('background');
        if (!CARD_BACKGROUNDS.includes(background)) refuse('This card cannot be chosen.');
        if (title.trim().length > 60 || content.trim().length > 300) refuse('Your card has too many words.');
        const state = stepState(player, step);
        const wasDone = state.completed;
        Object.assign(state, { title, content, background });
        completeStep(player, step);
        return { status: '2', message: wasDone ? 'Your card is changed.' : 'Your invitation card is ready to be sent!' };
    },

    'party/planning/car/buy'(player, fields) {
        const step = fields.text('step');
        const car = found(PARTY_CARS.find(({ id }) => id === fields.number('car_id')), 'car');
        const color = car.colors.length ? fields.number('color') : null;
        if (color !== null && !car.colors.includes(color)) refuse('This colour is not offered for this car.');
        const state = stepState(player, step);
        if (state.completed) return { status: '1', message: 'Your party already has its car.' };
        charge(player, car.price, car.currency);
        state.car = { id: car.id, color };
        completeStep(player, step);
        return { status: '2', message: `${car.name.replace(/<[^>]*>/g, '')} will take you to your party.` };
    },
};
