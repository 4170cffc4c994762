// The planning's stores: what a step sells, the carts that the server keeps for each step, and what she has bought or
// hired for it. `player.planningStores` holds `carts` by cart type, each a list of `{ id, color }`, and `bought` by
// step key, the same.

import { FURNITURE, furniturePath, furnitureThumbPath, TYPE } from '#art/furniture/index.js';
import { boyfriendOf } from '#features/avatar/catalogue.js';
import { furniturePrice } from '#features/furniture/ownership.js';
import { clothesStore } from '#features/mall/stock.js';
import { describePlayerCard } from '#features/vip-shop/ladders.js';
import { found, refuse } from '#sandbox';
import { completeStep, defineSteps } from './planning.js';

export const PAGE = 15;
export const BRIDESMAIDS_PAGE = 21;

const DECORATIONS = [TYPE.party, TYPE.decorations, TYPE.lamps, TYPE.dishes, TYPE.accessories, TYPE.garden];
const decorationPoints = (ware) => 6 + 3 * ware.num;

/** Decorations are hired for the party in any colour, as often as she likes. */
const decorationStore = (player, step) => ({
    wares: FURNITURE.filter(({ type }) => DECORATIONS.includes(type)),
    idOf: ({ id }) => id,
    levelOf: ({ num }) => [1, 1, 1, 22][num - 1] ?? 30,
    priceOf: furniturePrice,
    pointsOf: decorationPoints,
    colorsOf: (ware) => ware.colors,
    describe(ware) {
        const hired = [...new Set(boughtFor(player, step).filter(({ id }) => id === ware.id).map(({ color }) => color))];
        const { amount, currency } = furniturePrice(ware);
        return {
            id: String(ware.id),
            num: String(ware.num),
            name: ware.name,
            min_level: String([1, 1, 1, 22][ware.num - 1] ?? 30),
            price: String(amount),
            currency: String(currency),
            fashion_points: String(decorationPoints(ware)),
            colors: ware.colors.map(String),
            owned_colors: hired.map(String),
            owns_all: String(hired.length >= ware.colors.length),
            thumb: furnitureThumbPath(ware),
            html_image: furniturePath(ware),
        };
    },
    deliver: (ware, color) => boughtFor(player, step).push({ id: ware.id, color }),
});

/** The steps that have a store, with their cart types, goals and stores. The bridesmaid store is a wedding's. */
export const STEPS = {
    ladyoutfit: { cart: '1', goal: 3, store: (player) => clothesStore(player.lady), word: 'ladyoutfit' },
    fianceoutfit: { cart: '2', goal: 2, store: (player) => clothesStore(boyfriendOf(player)), word: 'fianceoutfit' },
    hiredecorations: { cart: '3', goal: 4, store: (player) => decorationStore(player, 'hiredecorations'), word: 'hiredecoration' },
    bridesmaids: { cart: '4', goal: 0, store: (player) => clothesStore(player.lady), word: 'bridesmaids' },
};

export const stepOf = (key) => found(STEPS[key], 'step');
export const stepOfCart = (cart) => found(Object.entries(STEPS).find(([, step]) => step.cart === cart), 'cart');

export const cartOf = (player, key) => (player.planningStores.carts[stepOf(key).cart] ??= []);
export const boughtFor = (player, key) => (player.planningStores.bought[key] ??= []);

/** Whatever she has or has in the step's cart is not offered again, but a decoration always is. */
export function offered(player, key) {
    const store = stepOf(key).store(player);
    const inCart = cartOf(player, key);
    return store.wares
        .filter((ware) => store.levelOf(ware) <= player.level + 10)
        .map((ware) => {
            const taken = inCart.filter(({ id }) => id === store.idOf(ware)).map(({ color }) => color);
            const colors = key === 'hiredecorations' ? store.colorsOf(ware) : store.colorsOf(ware, taken);
            return colors.length > 0 ? { ...store.describe(ware, colors), store_id: '0' } : null;
        })
        .filter(Boolean);
}

export const pageOf = (records, page, size) => records.slice((page - 1) * size, page * size);

/** The step's data: how far she is, and the discounts of its store. */
export function describeStoreStep(player, key) {
    const step = stepOf(key);
    const count = boughtFor(player, key).length;
    const card = describePlayerCard(player).player_card;
    const counts = key === 'hiredecorations' ? { hiredItems: String(count), hireGoal: String(step.goal) }
        : { clothesBought: String(count), goal: String(step.goal) };
    const promotion = key === 'hiredecorations' ? { has_promotion: 'true', promotion_percent: '10' } : {};
    return {
        cartType: step.cart,
        storeId: key === 'ladyoutfit' ? '7' : '8',
        ...counts,
        ...(card ? { loyalCard: card } : {}),
        answer: promotion,
    };
}

export function describeCart(player, key) {
    const store = stepOf(key).store(player);
    const cart = {};
    for (const { id, color } of cartOf(player, key)) {
        const ware = found(store.wares.find((each) => store.idOf(each) === id), 'item');
        const { amount, currency } = store.priceOf(ware);
        const record = (cart[String(id)] ??= { ...store.describe(ware, store.colorsOf(ware)), in_cart: [] });
        record.in_cart.push({ color: String(color), price: String(amount), currency: String(currency),
            fashion_points: String(store.pointsOf(ware)) });
    }
    return { cart };
}

export function addToCart(player, key, fields) {
    const store = stepOf(key).store(player);
    const id = fields.number('item');
    const color = fields.number('color');
    const ware = found(store.wares.find((each) => store.idOf(each) === id), 'item');
    const cart = cartOf(player, key);
    if (fields.text('cart') !== stepOf(key).cart) refuse('That is another cart.');
    if (!store.colorsOf(ware).includes(color) && key !== 'hiredecorations') refuse('That colour is not on offer.');
    if (key !== 'hiredecorations' && cart.some((line) => line.id === id && line.color === color))
        refuse('That is in your cart already.');
    if (store.levelOf(ware) > player.level) refuse('You cannot buy that yet.');
    cart.push({ id, color });
}

export function removeFromCart(player, fields) {
    const [key] = stepOfCart(fields.text('cart'));
    const cart = cartOf(player, key);
    const line = found(cart.find((each) => each.id === fields.number('item_id') && each.color === fields.number('color')), 'item');
    cart.splice(cart.indexOf(line), 1);
}

/** She pays what the cart costs, less the discount, and the step counts what she bought. */
export function checkout(player, key, discount, charge) {
    const store = stepOf(key).store(player);
    const cart = cartOf(player, key);
    if (cart.length === 0) refuse('Your cart is empty.');
    const wares = cart.map(({ id, color }) => ({ ware: found(store.wares.find((each) => store.idOf(each) === id), 'item'), color }));
    const totals = new Map();
    for (const { ware } of wares) {
        const { amount, currency } = store.priceOf(ware);
        totals.set(currency, (totals.get(currency) ?? 0) + amount);
    }
    for (const [currency, total] of totals) charge(player, total - Math.round((total * discount) / 100), currency);
    const points = wares.reduce((sum, { ware }) => sum + store.pointsOf(ware), 0);
    for (const { ware, color } of wares) {
        store.deliver(ware, color);
        if (key !== 'hiredecorations') boughtFor(player, key).push({ id: store.idOf(ware), color });
    }
    player.fashionPoints += points;
    cart.length = 0;
    if (stepOf(key).goal > 0 && boughtFor(player, key).length >= stepOf(key).goal) completeStep(player, key);
    return { fashion_stats: { total_added: String(points) } };
}

export const discountOf = (player, key) => {
    if (key === 'hiredecorations') return 10;
    if (key === 'bridesmaids') return 20;
    return player.loyaltyCard?.discount ?? 0;
};

defineSteps({
    ladyoutfit: (player) => describeStoreStep(player, 'ladyoutfit'),
    fianceoutfit: (player) => describeStoreStep(player, 'fianceoutfit'),
    hiredecorations: (player) => describeStoreStep(player, 'hiredecorations'),
});
