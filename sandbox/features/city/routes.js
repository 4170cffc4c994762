import { charge, DIAMONDS, keyed, refuse } from '#sandbox';

const EARLY_UNLOCK_PRICE = 20;
const DISCO_CLUBS = [1, 8, 15, 30].map((level, index) => ({ id: String(index + 1), level: String(level) }));

export default {
    'boyfriend/get/groups': () => keyed(DISCO_CLUBS),

    'mall/collection/unlock'(player, fields) {
        const collection = `${fields.number('mallType')}/${fields.text('store_id')}`;
        if (player.earlyUnlocks.includes(collection)) refuse('This collection is open already.');
        charge(player, EARLY_UNLOCK_PRICE, DIAMONDS);
        player.earlyUnlocks.push(collection);
    },
};
