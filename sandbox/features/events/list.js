// What the events panel lists: an event of every game, decks, collections, a limited pet and the boutique.

import { deckById, secondsLeft } from '#features/carnival/cards.js';
import { COLLECTIONS, describeCollection } from '#features/mall/collections.js';
import { STORE } from '#features/pets/store.js';
import { clock, DAY, HOUR, MINUTE } from '#sandbox';
import { tokensLeft } from './tokens.js';

/** One running event of each game. Those whose scenes the client lacks still show, and say so when opened. */
export const EVENTS = [
    { id: 7, type: 'map', title: 'Isles of Silk', typeTranslated: 'Treasure map', lasts: 4 * DAY },
    { id: 11, type: 'dice2', title: 'Dice of Fortune', typeTranslated: 'Board game', lasts: 3 * DAY, nft: true },
    { id: 12, type: 'teleport', title: 'Runway Portals', typeTranslated: 'Puzzle', lasts: 2 * DAY },
    { id: 13, type: 'levelsandlives', title: 'Nine Lives Gala', typeTranslated: 'Levels', lasts: 5 * DAY },
    { id: 14, type: 'blocks3', title: 'Velvet Blocks', typeTranslated: 'Puzzle', lasts: 6 * DAY },
    { id: 15, type: 'solitaire', title: 'Solitaire Soirée', typeTranslated: 'Cards', lasts: 2 * DAY + 5 * HOUR },
    { id: 16, type: 'gifts', title: 'Ribbons and Bows', typeTranslated: 'Gifts', lasts: 3 * DAY },
    { id: 17, type: 'heroes', title: 'Heroines of Style', typeTranslated: 'Heroes', lasts: 4 * DAY },
    { id: 18, type: 'board', title: 'Catwalk Board', typeTranslated: 'Board game', lasts: DAY + 2 * HOUR },
    { id: 19, type: 'box', title: 'Hidden Boxes', typeTranslated: 'Search', lasts: 2 * DAY },
    { id: 20, type: 'boss', title: 'The Critic', typeTranslated: 'Duel', lasts: 3 * DAY },
    { id: 21, type: 'slot', title: 'Glam Slots', typeTranslated: 'Slot machine', lasts: 20 * HOUR },
    { id: 22, type: 'christmascalendar', title: 'Winter Calendar', typeTranslated: 'Calendar', lasts: 9 * DAY },
];

/** The carnival's limited deck that every player can open. */
export const DECK = { id: 101, name: 'Midnight Hearts' };
const LIMITED_PET = STORE.find(({ level }) => level === 0);
const LIMITED_COLLECTIONS = [101, 102, 103];

export const fresh = () => ({
    startedAt: clock.now(),
    /** The events that a preset has ended, or made to end soon, by id: the moment when each ends. */
    endings: {},
    /** Collections that open by themselves at these moments, unless she opens them sooner (city's `earlyUnlocks`). */
    earlyUnlocks: { 103: clock.now() + HOUR + 30 * MINUTE },
    trophyLocked: [102],
});

export const endOf = (player, event) => player.eventsList.endings[event.id] ?? player.eventsList.startedAt + event.lasts;
export const runningEvent = (player, id) =>
    EVENTS.find((event) => event.id === id && endOf(player, event) > clock.now());

function describeEvent(player, event) {
    const { id, type, title, typeTranslated } = event;
    const timeLeft = clock.until(endOf(player, event));
    return {
        id: String(id),
        type,
        title,
        typeTranslated,
        time_left: String(timeLeft),
        ended_on: clock.date(endOf(player, event)),
        has_nft: Boolean(event.nft),
        nft_available_counter: event.nft ? tokensLeft(player) : 0,
        ...(type === 'christmascalendar' ? { data: { show_calendar: false } } : {}),
    };
}

function describeLimitedCollection(player, id) {
    const collection = COLLECTIONS.find((each) => each.id === id);
    const card = describeCollection(player, collection);
    const opensAt = player.eventsList.earlyUnlocks[id];
    const isWaiting = opensAt > clock.now() && !player.earlyUnlocks.includes(`${card.mallType}/${card.id}`);
    return {
        ...card,
        ...(isWaiting ? { unlocked_after: String(clock.until(opensAt)) } : {}),
        ...(player.eventsList.trophyLocked.includes(id) ? { lockedBy: { trophy: { trophy_id: 1 } } } : {}),
    };
}

/** The sections of "events/get/count", but for the boutique's. */
export function eventsList(player) {
    const running = EVENTS.filter((event) => endOf(player, event) > clock.now());
    const pet = LIMITED_PET;
    return {
        events: Object.fromEntries(running.map((event) => [`event_${event.id}`, describeEvent(player, event)])),
        limited_decks: [
            {
                id: String(DECK.id),
                name: DECK.name,
                type_translated: 'Lucky cards',
                time_left: secondsLeft(deckById(String(DECK.id))),
                ended_on: clock.date(clock.now() + secondsLeft(deckById(String(DECK.id)))),
            },
        ],
        collections: Object.fromEntries(
            LIMITED_COLLECTIONS.map((id) => [`collection_${id}`, describeLimitedCollection(player, id)]),
        ),
        limited: {
            pets: {
                [`pet_${pet.id}`]: {
                    id: String(pet.id),
                    name: pet.name,
                    typeTranslated: 'Limited pet',
                    time_left: clock.until(player.eventsList.startedAt + 2 * DAY),
                    to_date: clock.date(player.eventsList.startedAt + 2 * DAY),
                    is_owned: player.pets.some(({ id }) => id === pet.id) ? '1' : '0',
                },
            },
        },
    };
}
