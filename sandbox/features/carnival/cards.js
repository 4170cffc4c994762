// Lucky cards: decks of three cards, and a collection of items for each deck with a final reward.

import { clock, DAY } from '#sandbox';
import { flatPath, wearing } from '#art/figures/index.js';
import * as avatar from '#features/avatar/catalogue.js';

const COLLECTED = ['dress', 'skirt', 'shirt', 'bag', 'shoes'];
const DRESSES = avatar.clothesFor('lady').filter(({ category }) => COLLECTED.includes(category));

/** Every deck's items, with how many of each the collection wants. */
const itemsOf = (deckNumber) =>
    [0, 1, 2, 3].map((i) => ({ item: DRESSES[(deckNumber * 4 + i) % DRESSES.length], total: 1 + (i % 3) }));

export const DECKS = [
    { id: '1', minLevel: 1, price: { dollars: 150 } },
    { id: '2', minLevel: 5, price: { emeralds: 3 } },
    { id: '3', minLevel: 10, price: { credits: 5 } },
    { id: '4', minLevel: 40, price: { credits: 12 } },
    { id: '101', minLevel: 1, limited: true, price: { credits: 3 } },
    { id: '102', minLevel: 30, limited: true, price: { credits: 3 } },
].map((deck, number) => ({ ...deck, items: itemsOf(number), finalReward: DRESSES[(number * 7 + 5) % DRESSES.length] }));

/** Limited decks come round every three days, and each lasts until the next. */
const LIMITED_PERIOD = 3 * DAY;

export const deckById = (id) => DECKS.find((deck) => deck.id === id);
export const isLocked = (player, deck) => player.level < deck.minLevel;
export const secondsLeft = (deck) => (deck.limited ? LIMITED_PERIOD - (clock.now() % LIMITED_PERIOD) : 0);

/** A limited deck's first pick of each period is free. */
const periodOf = () => Math.floor(clock.now() / LIMITED_PERIOD);
export const hasFreeTry = (player, deck) => deck.limited && player.luckyCards.freePeriods[deck.id] !== periodOf();
export function useFreeTry(player, deck) {
    player.luckyCards.freePeriods = { ...player.luckyCards.freePeriods, [deck.id]: periodOf() };
}
export const priceOf = (player, deck) => (hasFreeTry(player, deck) ? {} : deck.price);

export const noCollections = () =>
    Object.fromEntries(DECKS.map((deck) => [deck.id, { owned: deck.items.map(() => 0), claimed: false }]));

export const collectionOf = (player, deck) => player.luckyCards.collections[deck.id];
export const missingItems = (player, deck) =>
    deck.items.reduce((sum, { total }, i) => sum + Math.max(0, total - collectionOf(player, deck).owned[i]), 0);

const stringPrices = (price) => Object.fromEntries(Object.entries(price).map(([key, value]) => [key, String(value)]));

export function describeDeck(player, deck) {
    return {
        id: deck.id,
        min_level: String(deck.minLevel),
        type: deck.limited ? '2' : '1',
        locked: isLocked(player, deck),
        cooldown: String(secondsLeft(deck)),
        price: stringPrices(priceOf(player, deck)),
        price_locked: {},
    };
}

const itemRecord = (item) => ({ ...avatar.describe(item), type: 'clothes' });
const pieceOf = ({ category, num, colors }) => ({ category, num, color: colors[0] });

export function describeCollection(player, deck) {
    const collection = collectionOf(player, deck);
    return {
        price: stringPrices(priceOf(player, deck)),
        items: Object.fromEntries(
            deck.items.map(({ item, total }, i) => [
                `item_${i}`,
                {
                    ...itemRecord(item),
                    id: String(avatar.idOf(item)),
                    total: String(total),
                    owned: String(collection.owned[i]),
                },
            ]),
        ),
        reward: [flatPath(wearing(player.lady, pieceOf(deck.finalReward)))],
        final_reward_type: 'clothes',
        ...(missingItems(player, deck) === 0 && !collection.claimed ? { status: '2' } : {}),
    };
}
