// The place step: the halls that a party can be held in, by the guests they take. One is rented at a time, and a
// larger one may be rented after a smaller.

import { charge, clock, DAY, DIAMONDS, EMERALDS, found, keyed, ok, refuse } from '#sandbox';
import { completeStep, defineSteps, stepState } from './planning.js';

/**
 * The halls, in the order that the server happens to list them; the client orders them by size. Missing emeralds are
 * made up one diamond each, so a hall's diamond price is never below its emerald price: the rest in diamonds must never
 * cost more than the whole in diamonds.
 */
export const PLACES = [
    { key: '100', prices: { [EMERALDS]: 900, [DIAMONDS]: 900 }, sale: { [EMERALDS]: 1200, [DIAMONDS]: 1200 } },
    { key: '25', prices: { [EMERALDS]: 150 } },
    { key: '50', prices: { [EMERALDS]: 400, [DIAMONDS]: 400 } },
    { key: '200', short: [250, DIAMONDS] },
];
/** The sale on the large hall runs for two days and a bit from her first look. */
const SALE_SECONDS = 2 * DAY + 7 * 3600 + 33 * 60 + 20;

const pricesOf = (place) => place.prices ?? { [place.short[1]]: place.short[0] };

const describeOffer = (place) =>
    place.short
        ? place.short.map(String)
        : {
              prices: Object.fromEntries(Object.entries(place.prices).map(([currency, price]) => [currency, String(price)])),
              ...(place.sale ? { 'cross-prices': Object.fromEntries(Object.entries(place.sale).map(([c, p]) => [c, String(p)])) } : {}),
          };

function saleTimeLeft(player) {
    const state = stepState(player, 'place');
    state.saleUntil ??= clock.now() + SALE_SECONDS;
    return clock.until(state.saleUntil);
}

defineSteps({
    place(player) {
        const state = stepState(player, 'place');
        const left = saleTimeLeft(player);
        return {
            placePrices: keyed(PLACES, describeOffer, 'key'),
            // A place settled before she came here is the terrace.
            placePurchased: state.rented ?? (state.completed ? '50' : 'false'),
            ...(left > 0 ? { promoRemainingTime: String(left) } : {}),
        };
    },
});

export default {
    'party/planning/place/hire'(player, fields) {
        const step = fields.text('step');
        const place = found(PLACES.find(({ key }) => key === fields.text('plan')), 'place');
        const currency = fields.text('currency');
        const price = pricesOf(place)[currency];
        if (price === undefined) refuse('This place cannot be paid for that way.');
        const state = stepState(player, step);
        if (state.rented && Number(state.rented) >= Number(place.key)) refuse('You have rented a place as large as this already.');
        charge(player, price, currency);
        state.rented = place.key;
        completeStep(player, step);
        return ok({ message: `Your party will be held in the hall for ${place.key} guests.` });
    },
};
