// The collections that the events panel lists and the mall sells. Those with a price belong to the outlet.

import { isLedToFirstPurchase } from '#features/tutorial/boutique.quests.js';
import { clock, DAY, DIAMONDS, DOLLARS, EMERALDS, found } from '#sandbox';
import { BOY, FURNISHINGS, LADY } from './stock.js';

const STORES = {
    [LADY]: { type: 1, name: 'Clothes for you' },
    [BOY]: { type: 3, name: 'Clothes for him' },
    [FURNISHINGS]: { type: 2, name: 'Furniture' },
};

/** Each takes the designs of its store that have one of these numbers. */
export const COLLECTIONS = [
    { id: 101, title: 'Midnight Gala', store: LADY, designs: [8] },
    { id: 102, title: 'The Gentleman', store: BOY, designs: [2] },
    { id: 103, title: 'Velvet Salon', store: FURNISHINGS, designs: [3] },
    { id: 201, title: 'Riviera Summer', store: LADY, designs: [2], price: { amount: 25, currency: DIAMONDS } },
    { id: 202, title: 'Rose Garden', store: LADY, designs: [5], price: { amount: 40, currency: EMERALDS } },
    { id: 203, title: 'City Lights', store: LADY, designs: [6, 7], price: { amount: 0, currency: DOLLARS } },
    // The boutique of the events panel draws these too.
    { id: 204, title: 'Silk Road', store: LADY, designs: [3], price: { amount: 30, currency: DIAMONDS } },
    { id: 205, title: 'Opera Night', store: LADY, designs: [4], price: { amount: 35, currency: EMERALDS } },
    { id: 206, title: 'Country Manor', store: FURNISHINGS, designs: [2], price: { amount: 25, currency: DIAMONDS } },
];

export const collectionById = (id) => found(COLLECTIONS.find((each) => each.id === Number(id)), 'collection');

export const isInCollection = (collection, ware) => collection.designs.includes(ware.num);

export const isLocked = (player, { id, price }) => price !== undefined && !player.unlockedCollections.includes(id);

const FREE = { amount: 0, currency: DOLLARS };

/** What unlocking a collection costs her: nothing while the first play leads her to her first purchase. */
export const unlockPriceOf = (player, { price }) => (price && isLedToFirstPurchase(player) ? FREE : price);

/** A collection's card. */
export function describeCollection(player, collection) {
    const { id, title, store } = collection;
    const price = unlockPriceOf(player, collection);
    const timeLeft = 3 * DAY;
    return {
        id: String(id),
        type: String(STORES[store].type),
        mallType: String(price ? 4 : store),
        title,
        typeTranslated: STORES[store].name,
        time_left: String(timeLeft),
        close_date: clock.date(clock.now() + timeLeft),
        unlockable: Number(isLocked(player, collection)),
        accessPrice: price && { is_free: price.amount === 0, ...price },
    };
}
