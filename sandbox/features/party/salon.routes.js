import { ok } from '#sandbox';
import { buyFeature, offeredFeatures, SALON_PAGE } from './salon.js';
import { pageOf } from './stores.js';

const items = (step) => (player, fields) => {
    const records = offeredFeatures(player, step);
    return ok({ items: { count: String(records.length), items: pageOf(records, fields.number('page', 1), SALON_PAGE) } });
};

export default {
    'party/planning/ladyappearance/get/items': items('ladyappearance'),
    'party/planning/fianceappearance/get/items': items('fianceappearance'),
    'party/planning/ladyappearance/buy/item': (player, fields) => buyFeature(player, 'ladyappearance', fields.number('id')),
    'party/planning/fianceappearance/buy/item': (player, fields) => buyFeature(player, 'fianceappearance', fields.number('id')),
};
