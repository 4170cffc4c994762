// What the stores sell. A **ware** is a garment or a piece of furniture; a **store** knows the wares of one kind.

import { FURNITURE, TYPE } from '#art/furniture/index.js';
import * as avatar from '#features/avatar/catalogue.js';
import { furniturePrice, giveFurniture, wareRecord } from '#features/furniture/ownership.js';
import { found } from '#sandbox';

export const [LADY, BOY, FURNISHINGS] = [1, 2, 3];

const CLOTHES_NAMES = {
    dress: 'Dresses', shirt: 'Tops', skirt: 'Skirts', pants: 'Trousers', coat: 'Coats', shoes: 'Shoes', bag: 'Bags',
    hat: 'Hats', coronet: 'Tiaras', necklace: 'Necklaces', earrings: 'Earrings', bracelet: 'Bracelets',
    bathing: 'Swimwear', socks: 'Hosiery', scarf: 'Scarves', belt: 'Belts', tie: 'Ties', vest: 'Vests', ring: 'Rings',
};

const titled = (word) => word[0].toUpperCase() + word.slice(1);

/** Named categories come first, in the order above. */
const rank = ({ category }) => [...Object.keys(CLOTHES_NAMES), category].indexOf(category);

/** The clothes of a wearer. She buys each colour once, so what she has or has in her cart is not offered. */
export const clothesStore = (wearer) => ({
    wares: avatar.clothesFor(wearer.figure).sort((a, b) => rank(a) - rank(b)),
    categoryName: ({ category }) => CLOTHES_NAMES[category] ?? titled(category),
    idOf: avatar.idOf,
    levelOf: avatar.levelOf,
    priceOf: avatar.priceOf,
    pointsOf: avatar.fashionPointsOf,
    colorsOf: (ware, inCart = []) =>
        avatar.colorsOf(ware).filter((color) => !avatar.owns(wearer, ware, color) && !inCart.includes(color)),
    describe: (ware, colors) => avatar.describe(ware, { color: colors[0], colors }),
    deliver: (ware, color) => avatar.own(wearer, ware, color),
});

const furniturePoints = (ware) => 4 + 3 * ware.num;

/** Furniture is sold in every colour, however much of it she has. */
const furnitureStore = (player) => ({
    wares: FURNITURE.filter(({ type }) => type !== TYPE.cars && type !== TYPE.party),
    categoryName: ({ category }) => titled(category),
    idOf: ({ id }) => id,
    levelOf: ({ num }) => [1, 1, 1, 12][num - 1] ?? 30,
    priceOf: furniturePrice,
    pointsOf: furniturePoints,
    colorsOf: (ware) => ware.colors,
    describe(ware, colors) {
        const record = wareRecord(player, ware, colors);
        const { amount, currency } = furniturePrice(ware);
        return {
            ...record,
            is_bought_out: record.owned_colors.length >= colors.length,
            price: String(amount),
            currency,
            fashion_points: String(furniturePoints(ware)),
        };
    },
    deliver: (ware, color) => giveFurniture(player, ware, color),
});

/** By the number that the routes call "mallType". */
export function storeOf(player, mallType) {
    if (mallType === FURNISHINGS) return furnitureStore(player);
    return clothesStore(found({ [LADY]: player.lady, [BOY]: player.boyfriend }[mallType], 'store'));
}

export const wareById = (store, id) => found(store.wares.find((ware) => store.idOf(ware) === id), 'item');

/** Her level, or the one whose items she paid to have early. */
export const shoppingLevel = (player, mallType) => Math.max(player.level, player.unlockedLevels[mallType] ?? 0);

/** The next level that brings anything to this store, or 0. */
export function nextLevel(player, mallType) {
    const store = storeOf(player, mallType);
    const levels = store.wares.map(store.levelOf).filter((level) => level > shoppingLevel(player, mallType));
    return levels.length > 0 ? Math.min(...levels) : 0;
}

/** The colours of a ware among these lines of a cart. */
export const colorsIn = (lines, id) => lines.filter((line) => line.id === id).map(({ color }) => color);

/** The records of those wares that are left in some colour. */
export const onOffer = (store, wares, lines, members) =>
    wares
        .map((ware) => ({ ware, colors: store.colorsOf(ware, colorsIn(lines, store.idOf(ware))) }))
        .filter(({ colors }) => colors.length > 0)
        .map(({ ware, colors }) => ({ ...store.describe(ware, colors), new: ware.num % 7 === 5, ...members }));
