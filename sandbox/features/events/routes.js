import { charge, clock, DIAMONDS, gather, ok, refuse } from '#sandbox';
import { collectionById } from '#features/mall/collections.js';
import { boutiqueBlock, draw, unlockAll, unlockedCollections } from './boutique.js';
import { accessTokenOf } from './maps.js';

const EARLY_UNLOCK_PRICE = 20;

export default {
    // A feature lists what it has running by exporting `runningEvents` from its player.js.
    'events/get/count'(player, fields, { setCookie }) {
        // The event map speaks GraphQL, which takes this token instead of the form's.
        setCookie('accessToken', accessTokenOf(player), { httpOnly: true, sameSite: 'strict' });
        return ok({ events: {}, special_offers: [], ...gather('runningEvents', player) });
    },

    'outletmall/collections/random/draw'(player) {
        draw(player);
        return ok({ randomCollectionsUpdated: boutiqueBlock(player) });
    },

    'outletmall/collections/random/unlock'(player) {
        unlockAll(player);
        return ok({ randomCollectionsUpdated: boutiqueBlock(player) });
    },

    'outletmall/collections/get/unlocked': (player) => ok({ collections: unlockedCollections(player) }),

    /** Opens a collection of the events list ahead of its day. */
    'mall/collection/unlock'(player, fields) {
        const id = collectionById(fields.number('store_id')).id;
        if (!(player.eventsList.earlyUnlocks[id] > clock.now())) refuse('This collection is open already.');
        charge(player, EARLY_UNLOCK_PRICE, DIAMONDS);
        delete player.eventsList.earlyUnlocks[id];
    },
};
