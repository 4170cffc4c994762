// The clothes that the gifts, the box, the boss and the calendar give, as their answers describe them.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';

const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');
const FEATURES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'appearance');

export const dressAt = (index) => DRESSES[index % DRESSES.length];
export const featureAt = (index) => FEATURES[index % FEATURES.length];

/** What a thumbnail of the reward reads: "thumb", "type", "color" and "fashion_points", with the item's own keys. */
export function itemRecord(item) {
    const record = describe(item);
    return {
        ...record,
        type: item.kind === 'appearance' ? 'appearance' : 'clothes',
        item_type: record.type,
        color: Number(record.color),
        default_color: Number(record.color),
        fashion_points: String(fashionPointsOf(item)),
    };
}

/** She owns it, and the popularity that it carries counts. */
export const give = (player, item) => gain(player, item);

/** A dress as an opened gift lists it (kind 1 of the opened items). */
export const openedRecord = (item) => ({
    type: '1',
    amount: '1',
    tooltip: item.name,
    item: itemRecord(item),
});
