import { listItems } from '#features/inventory/items.js';
import { charge, found, gather, HOUR, keyed, ok, refuse } from '#sandbox';
import { BOOSTERS, describeBooster, extended, findBooster, stockOf } from './catalogue.js';

export default {
    'vipshop/get/boosters': (player) => keyed(BOOSTERS, (booster) => describeBooster(player, booster)),

    'vipshop/buy/item'(player, fields) {
        const booster = found(findBooster(fields.number('id')), 'booster');
        charge(player, booster.price, booster.currency);
        stockOf(player, booster.id).owned++;
        return ok({ message: 'The booster is yours!' });
    },

    /** A feature has items of its own consumed by exporting `consumables(player)`: `{ [id]: (fields) => answer }`. */
    'items/consume'(player, fields) {
        const own = gather('consumables', player)[fields.text('item_id')];
        if (own) return own(fields);

        const booster = found(findBooster(fields.number('item_id')), 'item');
        const stock = stockOf(player, booster.id);
        if (stock.owned < 1) refuse("You don't own this booster.");
        stock.owned--;
        stock.until = extended(stock.until, booster.hours * HOUR);
        return ok({ message: 'The booster is in effect!', items_list: listItems(player) });
    },
};
