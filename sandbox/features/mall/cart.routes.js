import { petById } from '#features/avatar/catalogue.js';
import { gainExperience } from '#features/player/stats.js';
import { charge, DIAMONDS, DOLLARS, EMERALDS, found, ok, refuse } from '#sandbox';
import { collectionById, isLocked } from './collections.js';
import { clothesStore, colorsIn, shoppingLevel, storeOf, wareById } from './stock.js';

const LIMIT = 100;
const EXPERIENCE_PER_ITEM = 150;

// The two carts differ in their fields and in who sells a line.

const MALL = {
    lines: 'mallCart',
    seller: (player, line) => storeOf(player, line.store),
    read: (player, fields) => ({
        store: fields.number('mallType'),
        id: fields.number('itemId'),
        color: fields.number('itemColor'),
        collectionId: fields.number('itemCollectionId'),
    }),
    isOpenTo: (player, line, level) =>
        line.collectionId
            ? !isLocked(player, collectionById(line.collectionId))
            : level <= shoppingLevel(player, line.store),
};

const PETS = {
    lines: 'petCart',
    seller: (player, line) => clothesStore(petById(player, line.petId)),
    // These routes do not name the pet, so it is the one whose store she opened last.
    read: (player, fields) => ({
        petId: player.petInStore,
        id: fields.number('item_id'),
        color: fields.number('color'),
    }),
    isOpenTo: (player, line, level) => level <= player.level,
};

const goodsOf = (cart, player) =>
    player[cart.lines].map((line) => {
        const store = cart.seller(player, line);
        return { ...line, seller: store, ware: wareById(store, line.id) };
    });

const isSame = (a) => (b) => a.id === b.id && a.color === b.color;
const counted = (cart, player, members) => ok({ count: String(player[cart.lines].length), ...members });

const add = (cart) => (player, fields) => {
    const line = cart.read(player, fields);
    const store = cart.seller(player, line);
    const ware = wareById(store, line.id);
    if (player[cart.lines].length >= LIMIT) refuse('Your cart is full.');
    if (player[cart.lines].some(isSame(line))) refuse('That is in your cart already.');
    if (!store.colorsOf(ware).includes(line.color)) refuse('That colour is not on offer.');
    if (!cart.isOpenTo(player, line, store.levelOf(ware))) refuse('You cannot buy that yet.');
    player[cart.lines].push(line);
    return counted(cart, player);
};

const remove = (cart) => (player, fields) => {
    const line = found(player[cart.lines].find(isSame(cart.read(player, fields))), 'item');
    player[cart.lines] = player[cart.lines].filter((each) => each !== line);
    return counted(cart, player);
};

const clear = (cart) => (player) => {
    player[cart.lines] = [];
    return counted(cart, player);
};

const sum = (numbers) => numbers.reduce((total, each) => total + each, 0);

const checkout = (cart) => (player) => {
    const goods = goodsOf(cart, player);
    if (goods.length === 0) refuse('Your cart is empty.');
    const prices = goods.map(({ seller, ware }) => seller.priceOf(ware));
    for (const currency of [DOLLARS, DIAMONDS, EMERALDS]) {
        const total = sum(prices.filter((price) => price.currency === currency).map(({ amount }) => amount));
        charge(player, Math.round((total * (100 - (player.loyaltyCard?.discount ?? 0))) / 100), currency);
    }
    goods.forEach(({ seller, ware, color }) => seller.deliver(ware, color));

    const points = sum(goods.map(({ seller, ware }) => seller.pointsOf(ware)));
    player.fashionPoints += points;
    gainExperience(player, EXPERIENCE_PER_ITEM * goods.length);
    player[cart.lines] = [];
    return counted(cart, player, { fashion_stats: { total_added: String(points) } });
};

function mallContents(player) {
    const items = {};
    for (const { store, id, collectionId, seller, ware } of goodsOf(MALL, player)) {
        const colors = colorsIn(player.mallCart, id);
        const item = { ...seller.describe(ware, colors), mallType: store, itemType: store, store_id: collectionId };
        items[store] = { ...items[store], [id]: { colorsInCart: colors, item } };
    }
    return ok({ cartData: { maxItemsInCart: String(LIMIT), count: String(player.mallCart.length), items } });
}

function petContents(player) {
    const items = {};
    for (const { petId, id, color, seller, ware } of goodsOf(PETS, player)) {
        const record = (items[`${petId}-${id}`] ??= { ...seller.describe(ware, [color]), pet_id: petId, in_cart: [] });
        record.in_cart.push({ color, price: record.price, currency: record.currency });
    }
    return counted(PETS, player, { items });
}

export default {
    'mallcart/get/cartdata': mallContents,
    'mallcart/item/add': add(MALL),
    'mallcart/item/remove': remove(MALL),
    'mallcart/clear': clear(MALL),
    'mallcart/checkout': checkout(MALL),

    'cart/get/data': petContents,
    'cart/add/item': add(PETS),
    'cart/remove/item': remove(PETS),
    'cart/clear': clear(PETS),
    'cart/checkout': checkout(PETS),
};
