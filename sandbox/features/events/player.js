import { clock, MINUTE } from '#sandbox';
import * as blocks3 from './blocks3.js';
import * as boutique from './boutique.js';
import * as lal from './lal.js';
import * as list from './list.js';
import * as maps from './maps.js';

export const fresh = () => ({
    eventsList: list.fresh(),
    boutique: boutique.fresh(),
    eventMaps: maps.fresh(),
    levelsAndLives: lal.fresh(),
    blocks3: blocks3.fresh(),
});

export const presets = {
    /** The boutique's free draw has been taken, and comes back in a minute. */
    freeDrawSoon: (player) => (player.boutique.nextFreeAt = clock.now() + MINUTE),
    ...maps.presets,
    ...lal.presets,
    ...blocks3.presets,
};

/** The free tries of the events, which light the footer and the rows; the map's is an emerald try. */
export function badges(player) {
    const tries = maps.triesOf(player.eventMaps).emerald_tries_amount;
    return {
        has_collections_free_try: boutique.boutiqueBlock(player).isAvailableFreeDraw,
        events_notifications: [
            { event_id: String(maps.MAP_EVENT.id), has_free_try: tries > 0, time_to_next_notify: 0, type: 'event' },
            { event_id: String(list.DECK.id), has_free_try: true, time_to_next_notify: 0, type: 'lucky-cards' },
        ],
    };
}

export function runningEvents(player) {
    return { ...list.eventsList(player), outletRandomCollections: boutique.boutiqueBlock(player) };
}
