import { clock, MINUTE } from '#sandbox';
import * as boutique from './boutique.js';
import * as list from './list.js';
import * as maps from './maps.js';

export const fresh = () => ({ eventsList: list.fresh(), boutique: boutique.fresh(), eventMaps: maps.fresh() });

export const presets = {
    /** The boutique's free draw has been taken, and comes back in a minute. */
    freeDrawSoon: (player) => (player.boutique.nextFreeAt = clock.now() + MINUTE),
    ...maps.presets,
};

export function runningEvents(player) {
    return { ...list.eventsList(player), outletRandomCollections: boutique.boutiqueBlock(player) };
}
