import { gather, ok } from '#sandbox';
import { boutiqueBlock, draw, unlockAll, unlockedCollections } from './boutique.js';
import { accessTokenOf } from './maps.js';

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

};
