import { gather, ok } from '#sandbox';

export default {
    // A feature lists what it has running by exporting `runningEvents` from its player.js.
    'events/get/count': (player) => ok({ events: {}, special_offers: [], ...gather('runningEvents', player) }),
};
