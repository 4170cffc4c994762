import { deckById, hasFreeTry } from '#features/carnival/cards.js';
import { clock, MINUTE } from '#sandbox';
import * as blocks3 from './blocks3.js';
import * as boutique from './boutique.js';
import * as board from './board.js';
import * as dice from './dice.js';
import * as heroes from './heroes.js';
import * as lal from './lal.js';
import * as list from './list.js';
import * as maps from './maps.js';
import * as teleport from './teleport.js';
import { tokensTaken } from './tokens.js';

export const fresh = () => ({
    eventsList: list.fresh(),
    boutique: boutique.fresh(),
    eventMaps: maps.fresh(),
    dice: dice.fresh(),
    heroes: heroes.fresh(),
    levelsAndLives: lal.fresh(),
    blocks3: blocks3.fresh(),
});

export const presets = {
    /** The boutique's free draw has been taken, and comes back in a minute. */
    freeDrawSoon: (player) => (player.boutique.nextFreeAt = clock.now() + MINUTE),
    ...maps.presets,
    ...dice.presets,
    ...heroes.presets,
    ...lal.presets,
    ...blocks3.presets,
};

const gameTry = (event, hasFreeTry) => ({
    event_id: String(event.id),
    has_free_try: hasFreeTry,
    time_to_next_notify: 0,
    type: 'event',
});

/** Another lady of the town wins one of the dice event's tokens soon after she comes in: the pool is the town's. */
export const beats = () => ({
    'dice.tokens': {
        at: 2 * MINUTE,
        event: 'available_nft_tokens',
        data: (player) => ({ remaining: tokensTaken(player, 2) }),
    },
});

/** The free tries of the events, which light the footer and the rows; the map's is an emerald try. */
export function badges(player) {
    const tries = maps.triesOf(player.eventMaps).emerald_tries_amount;
    return {
        has_collections_free_try: boutique.boutiqueBlock(player).isAvailableFreeDraw,
        events_notifications: [
            { event_id: String(maps.MAP_EVENT.id), has_free_try: tries > 0, time_to_next_notify: 0, type: 'event' },
            {
                event_id: String(list.DECK.id),
                has_free_try: hasFreeTry(player, deckById(String(list.DECK.id))),
                time_to_next_notify: 0,
                type: 'lucky-cards',
            },
            gameTry(teleport.TELEPORT_EVENT, teleport.hasFreeTry(player)),
            gameTry(board.BOARD_EVENT, board.hasFreeTry(player)),
            gameTry(dice.DICE_EVENT, player.dice.freeThrows > 0),
        ],
    };
}

export function runningEvents(player) {
    return { ...list.eventsList(player), outletRandomCollections: boutique.boutiqueBlock(player) };
}
