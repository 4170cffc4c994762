import { found, ok, random, refuse, charge, DOLLARS, EMERALDS, DIAMONDS } from '#sandbox';
import * as avatar from '#features/avatar/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { playerData } from '#features/player/stats.js';
import * as cards from './cards.js';
import { collectionOf, DECKS, deckById, describeCollection, describeDeck, isLocked, missingItems } from './cards.js';

const CURRENCIES = { dollars: DOLLARS, emeralds: EMERALDS, credits: DIAMONDS };
/** What a card holds besides the deck's items, by the card codes. */
const PRIZES = [
    { type: 4, amount: 250, pay: { dollars: 250 } },
    { type: 2, amount: 2, pay: { emeralds: 2 } },
    { type: 10, amount: 3, pay: { diamonds: 3 } },
    { type: 9, amount: 2, pay: { pageant: 2 } },
];

const openDeck = (player, id) => {
    const deck = found(deckById(id), 'deck');
    if (isLocked(player, deck)) refuse('This deck opens at a higher level.');
    return deck;
};

function itemCard(player, deck, index) {
    const { item } = deck.items[index];
    const { thumb } = avatar.describe(item);
    return {
        id: String(avatar.idOf(item)),
        type: '1',
        amount: '1',
        item: { thumb, fashion_points: String(avatar.fashionPointsOf(item)) },
    };
}

/** Two picks in three find an item of the collection, one that she still lacks where there is one. */
function drawPicked(player, deck) {
    const collection = collectionOf(player, deck);
    const lacking = deck.items.map((entry, i) => i).filter((i) => collection.owned[i] < deck.items[i].total);
    player.luckyCards.picks += 1;
    if (player.luckyCards.picks % 3 !== 0) {
        const index = lacking.length > 0 ? lacking[0] : random.int(0, deck.items.length - 1);
        collection.owned[index] += 1;
        avatar.gain(player, deck.items[index].item);
        return itemCard(player, deck, index);
    }
    const prize = random.pick(PRIZES);
    reward(player, prize.pay);
    return { id: '0', type: String(prize.type), amount: String(prize.amount) };
}

function drawShown(player, deck) {
    if (random.chance(0.5)) return itemCard(player, deck, random.int(0, deck.items.length - 1));
    const prize = random.pick(PRIZES);
    return { id: '0', type: String(prize.type), amount: String(prize.amount) };
}

export default {
    'luckycards/get/decks': (player) => DECKS.map((deck) => describeDeck(player, deck)),

    'luckycards/get/deck': (player, fields) => describeCollection(player, openDeck(player, fields.text('id'))),

    'luckycards/open/deck'(player, fields) {
        const deck = openDeck(player, fields.text('id'));
        const place = fields.number('card');
        if (place < 1 || place > 3) refuse('There is no such card.');
        const price = cards.priceOf(player, deck);
        for (const [key, amount] of Object.entries(price)) charge(player, amount, CURRENCIES[key]);
        const limited = deck.limited && { notifications_info: { event_id: deck.id, has_free_try: false } };
        if (deck.limited) cards.useFreeTry(player, deck);
        const picked = { ...drawPicked(player, deck), awarded: true };
        const shown = () => ({ ...drawShown(player, deck), awarded: false });
        const rewards = [1, 2, 3].map((each) => (each === place ? picked : shown()));
        const next = describeCollection(player, deck).price;
        const answer = { lady_stats: playerData(player), price: next, rewards };
        return ok(limited ? { ...answer, limited_deck: limited } : answer);
    },

    'luckycards/get/reward'(player, fields) {
        const deck = openDeck(player, fields.text('id'));
        const collection = collectionOf(player, deck);
        if (missingItems(player, deck) > 0 || collection.claimed) refuse('The collection is not complete.');
        avatar.gain(player, deck.finalReward);
        collection.claimed = true;
    },
};
