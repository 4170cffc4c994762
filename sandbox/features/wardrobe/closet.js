// What the wardrobe's and the outfits' routes share.

import { paletteColor } from '#art/figures/drawing/palettes.js';
import { clothesFor, concreteIdOf, describe, idOf, wardrobeOf } from '#features/avatar/catalogue.js';
import { keyed } from '#sandbox';

const CATEGORY_NAMES = {
    ...{ dress: 'Dresses', shirt: 'Tops', pants: 'Trousers', coronet: 'Tiaras', hairpin: 'Hairpins', scarf: 'Scarves' },
    ...{ bathing: 'Swimwear', socks: 'Stockings', accessory: 'Accessories', leash: 'Collars', sunglasses: 'Glasses' },
};

/** Categories in which nothing is for sale yet, by figure. */
const BARE_CATEGORIES = { lady: [{ type: 15, category: 'ring' }], boy: [{ type: 9, category: 'gloves' }], pet: [] };

/** The filter's swatches, which are colours of the clothes' palette too. */
export const FILTER_COLORS = [1, 2, 17, 13, 56, 19, 68, 6, 8, 15, 85];

const channels = (color) => paletteColor('clothes', color).match(/\w\w/g).map((hex) => parseInt(hex, 16));
const distance = (a, b) => Math.hypot(...channels(a).map((value, index) => value - channels(b)[index]));
const swatchOf = (color) => FILTER_COLORS.reduce((a, b) => (distance(color, a) <= distance(color, b) ? a : b));

const nameOf = (category) =>
    CATEGORY_NAMES[category] ?? category[0].toUpperCase() + category.slice(1).replace(/s?$/, 's');

export function describeCategories(wearer, isArchive) {
    const kinds = new Map([...clothesFor(wearer.figure), ...BARE_CATEGORIES[wearer.figure]].map((i) => [i.type, i]));
    const held = wardrobeOf(wearer, isArchive);
    return keyed(
        [...kinds.values()].map(({ type, category }) => ({
            id: String(type),
            cnt: String(held.filter(({ item }) => item.type === type).length),
            name: nameOf(category),
        })),
    );
}

/** The garments that a request's mode and colours ask for, each with the colours that match first. */
export function filtered(wearer, fields) {
    const swatches = fields.list('colors').map(Number);
    const matches = (color) => swatches.length === 0 || swatches.includes(swatchOf(color));
    return wardrobeOf(wearer, fields.flag('isArchive'))
        .filter(({ colors }) => colors.some(matches))
        .map(({ item, colors }) => ({ item, colors: [...colors].sort((a, b) => matches(b) - matches(a)) }));
}

export const isFavourite = (wearer, item) => wearer.favourites.includes(idOf(item));

/** The server sends an empty list where it has no object of items. */
export const describeGarments = (wearer, garments) =>
    garments.length === 0
        ? []
        : keyed(garments.map(({ item, colors }) => ({
              ...describe(item, { color: colors[0], colors }),
              is_favourite: isFavourite(wearer, item),
          })));

export const concreteIdsOf = (item, colors) => colors.map((color) => concreteIdOf(item, color));

/** A posted list of `{ id, offset }`; "0" in its place stands for none. */
export const postedClothes = (fields, name) =>
    fields.text(name, '') === '0'
        ? []
        : fields.list(name).map((each) => ({ id: each.number('id'), offset: each.number('offset') }));
