// The solitaire event: zones opened one at a time, each a table of columns whose top cards go onto the open card
// when their ranks are next to each other. The deepest cards of some columns carry the zone's rewards.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { EVENTS } from '#features/events/list.js';
import { charge, clock, DIAMONDS, EMERALDS, HOUR, MINUTE, random, refuse } from '#sandbox';

export const SOLITAIRE_EVENT = EVENTS.find(({ type }) => type === 'solitaire');
export const SUITS = ['Hearts', 'Diamonds', 'Clubs', 'Spades'];
export const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A'];
export const FREE_CARD_INTERVAL = 30 * MINUTE;
const CARD_PRICE = { price: 4, currency: EMERALDS };
const JOKER_PRICE = { price: 12, currency: DIAMONDS };
const ZONE_PRICE = { price: 30, currency: DIAMONDS };
const FREE_ZONE_AFTER = 2 * HOUR;
const COLUMN_LENGTHS = [3, 5, 4, 5, 3];
const CLOSED_CARDS = 14;
export const PACKS = [
    { id: '1', price: '6', currency: EMERALDS, cards: '5' },
    { id: '2', price: '15', currency: EMERALDS, cards: '15' },
    { id: '3', price: '20', currency: DIAMONDS, cards: '30' },
];

const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');
const dress = (index) => DRESSES[(index * 3 + 5) % DRESSES.length];

const newZone = (index) => ({
    id: String(index + 1),
    completed: false,
    /** Zones after the first two open once the one before is completed. */
    price: index === 1 ? ZONE_PRICE : null,
    freeAt: index === 1 ? clock.now() + FREE_ZONE_AFTER : null,
    rewards: [0, 1, 2].map((slot) => ({ item: index * 4 + slot, owned: false })),
    final: { item: index * 4 + 3 },
});

export const fresh = () => ({
    zones: [0, 1, 2, 3, 4].map(newZone),
    game: null,
    /** When the next closed card is free again. */
    freeCardAt: clock.now(),
    packsLeft: 3,
    /** The next deal as written, for a preset; chance deals the others. */
    nextDeal: null,
});

export const zoneOf = (state, id) => state.zones.find((zone) => zone.id === String(id)) ?? refuse('There is no such zone.');
const indexOf = (state, zone) => state.zones.indexOf(zone);
const isFree = (zone) => zone.price === null || clock.now() >= zone.freeAt;
const isUnlockable = (state, zone) => indexOf(state, zone) < 2 || state.zones[indexOf(state, zone) - 1].completed;
const rewardsTaken = (state) => state.zones.reduce((sum, zone) => sum + zone.rewards.filter(({ owned }) => owned).length, 0);

function describeItem(item, extra = {}) {
    const record = describe(dress(item));
    return { ...record, id: String(item + 1), type: 'clothes', fashion_points: String(fashionPointsOf(dress(item))), ...extra };
}

function describeZone(state, zone) {
    const free = isFree(zone);
    return {
        id: zone.id,
        completed: zone.completed ? 'True' : 'False',
        unlockable: isUnlockable(state, zone) ? 'True' : 'False',
        unlock_price: free
            ? { price: '0' }
            : { price: String(zone.price.price), currency: zone.price.currency, free_after: clock.until(zone.freeAt) },
        rewards: zone.rewards.map(({ item, owned }) => ({ id: String(item + 1), owned: owned ? 'True' : 'False' })),
    };
}

const shuffledDeck = () => random.shuffled(SUITS.flatMap((suit) => RANKS.map((rank) => [suit, rank])));

function deal(state, zone) {
    const written = state.nextDeal;
    state.nextDeal = null;
    if (written) return { ...structuredClone(written), zoneId: zone.id, dealt: false };
    const deck = shuffledDeck();
    const columns = Object.fromEntries(COLUMN_LENGTHS.map((length, index) => [`column${index + 1}`, deck.splice(0, length)]));
    const open = [deck.shift()];
    const gifts = {};
    zone.rewards.forEach((reward, index) => {
        if (!reward.owned) gifts[`column${[1, 3, 4][index]}`] = String(index + 1);
    });
    return { zoneId: zone.id, columns, open, closed: deck.splice(0, CLOSED_CARDS), gifts, dealt: false };
}

export function describeState(player) {
    const state = player.solitaire;
    if (!state.game) {
        return { status: '1', zones: Object.fromEntries(state.zones.map((zone) => [zone.id, describeZone(state, zone)])), countRewardsTaken: String(rewardsTaken(state)) };
    }
    const game = state.game;
    const zone = zoneOf(state, game.zoneId);
    const answer = {
        status: '1',
        zoneId: zone.id,
        finalRewards: [describeItem(zone.final.item)],
        rewards: zone.rewards.map(({ item, owned }) => describeItem(item, { owned: owned ? 'True' : 'False' })),
        checkRewardsLeft: zone.rewards.some(({ owned }) => !owned) ? 'True' : 'False',
        zone: { joker_price: String(JOKER_PRICE.price), joker_currency: JOKER_PRICE.currency, free_card_interval: FREE_CARD_INTERVAL },
        openCardPrice: { price: String(CARD_PRICE.price), currency: CARD_PRICE.currency },
        closedCards: game.closed.map(() => ({})),
        closedCardsTimeFreeCard: clock.until(state.freeCardAt),
        openedCards: game.open,
        showDealingCardsAnimation: game.dealt ? 'False' : 'True',
        columnCards: game.columns,
        rewardsPositions: game.gifts,
    };
    game.dealt = true;
    return answer;
}

export function openZone(player, id) {
    const state = player.solitaire;
    const zone = zoneOf(state, id);
    if (state.game) refuse('Leave this zone first.');
    if (zone.completed) refuse('You have won everything in this zone.');
    if (!isUnlockable(state, zone)) refuse('Complete the zone before it first.');
    if (!isFree(zone)) charge(player, zone.price.price, zone.price.currency);
    state.game = deal(state, zone);
}

export function exitZone(player) {
    if (!player.solitaire.game) refuse('You are in no zone.');
    player.solitaire.game = null;
}

const gameOf = (state) => state.game ?? refuse('Open a zone first.');
const INDEX = Object.fromEntries(RANKS.map((rank, index) => [rank, index]));

/** Ranks next to each other fit both ways, and the ace lies next to both the two and the king. */
export function fits(rank, onto) {
    if (onto === 'Joker') return true;
    const distance = Math.abs(INDEX[rank] - INDEX[onto]);
    return distance === 1 || distance === RANKS.length - 1;
}

export function takeCard(player, column) {
    const state = player.solitaire;
    const game = gameOf(state);
    const cards = game.columns[column] ?? refuse('There is no such column.');
    const card = cards.at(-1) ?? refuse('That column is empty.');
    if (!fits(card[1], game.open[0][1])) refuse('That card does not fit.');
    cards.pop();
    game.open.unshift(card);
    const zone = zoneOf(state, game.zoneId);
    const answer = { status: '1', reward: 'False', final_reward: 'False', no_more_rewards: 'False' };
    if (cards.length === 0 && game.gifts[column] && game.gifts[column] !== '0') {
        const won = zone.rewards[Number(game.gifts[column]) - 1];
        game.gifts[column] = '0';
        won.owned = true;
        gain(player, dress(won.item));
        answer.reward = { id: String(won.item + 1) };
        if (zone.rewards.every(({ owned }) => owned)) {
            zone.completed = true;
            gain(player, dress(zone.final.item));
            answer.final_reward = { id: String(zone.final.item + 1) };
        }
    }
    return answer;
}

export function openClosedCard(player) {
    const state = player.solitaire;
    const game = gameOf(state);
    if (game.closed.length === 0) refuse('The deck is empty.');
    if (clock.now() < state.freeCardAt) charge(player, CARD_PRICE.price, CARD_PRICE.currency);
    else state.freeCardAt = clock.now() + FREE_CARD_INTERVAL;
    const card = game.closed.shift();
    game.open.unshift(card);
    return { status: '1', card };
}

export function openJoker(player) {
    const game = gameOf(player.solitaire);
    charge(player, JOKER_PRICE.price, JOKER_PRICE.currency);
    game.open.unshift(['Joker', 'Joker']);
}

export const packs = (state) => (state.game && state.packsLeft > 0 ? Object.fromEntries(PACKS.map((pack) => [pack.id, pack])) : []);

export function buyPack(player, zoneId, packId) {
    const state = player.solitaire;
    const game = gameOf(state);
    if (game.zoneId !== String(zoneId)) refuse('That zone is not open.');
    if (state.packsLeft <= 0) refuse('No more cards can be bought here.');
    const pack = PACKS.find(({ id }) => id === String(packId)) ?? refuse('There is no such pack.');
    charge(player, Number(pack.price), pack.currency);
    state.packsLeft -= 1;
    game.closed.push(...shuffledDeck().slice(0, Number(pack.cards)));
}
