// The gifts event: hearts bought with diamonds, gift boxes bought with hearts or diamonds, and opened for rewards
// and for pieces of the event's collection.

import { reward } from '#features/player/rewards.js';
import { charge, clock, DIAMONDS, HOUR, refuse } from '#sandbox';
import { dressAt, give, itemRecord, openedRecord } from './rewards.js';

export const EXCHANGE_RATE = 10;
/** Opening before the free time costs this many diamonds. */
const OPEN_COST = 3;
const DISCOUNT = 3 * HOUR;

export const GIFT_KINDS = [
    { id: 261, name: 'Ribbon Box', price: 5, oldPrice: 8, holds: { dollars: 400 } },
    { id: 262, name: 'Velvet Box', price: 12, holds: { dollars: 900, emeralds: 5 } },
    { id: 263, name: 'Crown Box', price: 25, holds: { emeralds: 12, diamonds: 2 } },
];

/** The collection of the drawer: pieces of these dresses come out of the gifts. */
const COLLECTION = [0, 1, 2, 3, 4, 5].map((index) => ({ id: 700 + index, item: dressAt(14 + index), needed: 1 + (index % 3) }));

export const fresh = () => ({
    hearts: 0,
    owned: Object.fromEntries(GIFT_KINDS.map(({ id }) => [id, 0])),
    freeOpenAt: clock.now() + 2 * HOUR,
    discountEndsAt: clock.now() + DISCOUNT,
    pieces: {},
    opened: 0,
});

const kindOf = (id) => GIFT_KINDS.find((kind) => kind.id === Number(id));
const hasDiscount = (gifts) => clock.until(gifts.discountEndsAt) > 0;
export const priceOf = (gifts, kind) => (hasDiscount(gifts) && kind.oldPrice ? kind.price : kind.oldPrice ?? kind.price);
export const consumeCost = (gifts) => (clock.until(gifts.freeOpenAt) > 0 ? OPEN_COST : 0);

function describeKind(gifts, kind) {
    const discounted = hasDiscount(gifts) && kind.oldPrice;
    return {
        amount: gifts.owned[kind.id] ?? 0,
        consumable: '1',
        currency: 'hearts',
        name: kind.name,
        purchasable: '1',
        thumb: `img/mobile/events/16/gift-${GIFT_KINDS.indexOf(kind) + 1}.png`,
        type: '5',
        consume_cost: consumeCost(gifts),
        id: String(kind.id),
        price: String(priceOf(gifts, kind)),
        old_price: discounted ? String(kind.oldPrice) : '',
        timestamp_until_discount_end: String(discounted ? clock.until(gifts.discountEndsAt) : 0),
        datetime_open_free_after: clock.date(gifts.freeOpenAt),
        timestamp_until_free_open: String(clock.until(gifts.freeOpenAt) || ''),
    };
}

function describeCollection(gifts) {
    const rewards = COLLECTION.map(({ id, item, needed }) => ({
        ...itemRecord(item),
        id,
        numOwned: Math.min(needed, gifts.pieces[id] ?? 0),
        numAll: needed,
    }));
    const isDone = (each) => each.numOwned >= each.numAll;
    return { progress: { numOwned: rewards.filter(isDone).length, numTotal: rewards.length, rewards } };
}

export const describeGifts = (gifts) => ({
    exchangeRate: EXCHANGE_RATE,
    hearts: gifts.hearts,
    items: GIFT_KINDS.map((kind) => describeKind(gifts, kind)),
    event_items_progress: describeCollection(gifts),
});

export function exchange(player, diamonds) {
    if (!Number.isInteger(diamonds) || diamonds < 1) refuse('Choose how many diamonds to exchange.');
    charge(player, diamonds, DIAMONDS);
    player.eventPrizes.gifts.hearts += diamonds * EXCHANGE_RATE;
}

export function buy(player, id, withDiamonds) {
    const gifts = player.eventPrizes.gifts;
    const kind = kindOf(id) ?? refuse('There is no such gift.');
    const price = priceOf(gifts, kind);
    if (withDiamonds) {
        charge(player, price, DIAMONDS);
    } else {
        if (gifts.hearts < price * EXCHANGE_RATE) refuse('event_gifts_not_enough_hearts');
        gifts.hearts -= price * EXCHANGE_RATE;
    }
    gifts.owned[kind.id] = (gifts.owned[kind.id] ?? 0) + 1;
}

/** The next piece of the collection that is still missing, in turn. */
function nextPiece(gifts) {
    const missing = COLLECTION.filter(({ id, needed }) => (gifts.pieces[id] ?? 0) < needed);
    return missing.length > 0 ? missing[gifts.opened % missing.length] : null;
}

export function open(player, id, isPaid) {
    const gifts = player.eventPrizes.gifts;
    const kind = kindOf(id);
    if (!((gifts.owned[kind.id] ?? 0) > 0)) refuse("You don't own this gift.");
    const cost = consumeCost(gifts);
    if (cost > 0 && !isPaid) refuse(`This gift opens for free after ${clock.date(gifts.freeOpenAt)}.`);
    if (cost > 0) charge(player, cost, DIAMONDS);
    gifts.owned[kind.id] -= 1;
    gifts.opened += 1;
    const records = reward(player, kind.holds);
    const warnings = [];
    const piece = nextPiece(gifts);
    if (piece) {
        gifts.pieces[piece.id] = (gifts.pieces[piece.id] ?? 0) + 1;
        if (gifts.pieces[piece.id] === piece.needed) give(player, piece.item);
        records.push(openedRecord(piece.item));
    } else {
        warnings.push('Your collection is complete: this gift held no new piece.');
    }
    return { rewards: Object.fromEntries(records.map((record, index) => [String(index + 1), record])), warning_messages: warnings };
}
