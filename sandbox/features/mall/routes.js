import { petById } from '#features/avatar/catalogue.js';
import { charge, DIAMONDS, ok, refuse } from '#sandbox';
import { collectionById, isInCollection, isLocked, unlockPriceOf } from './collections.js';
import { clothesStore, nextLevel, onOffer, shoppingLevel, storeOf } from './stock.js';

const NEXT_LEVEL_PRICE = 30;

/** The records of a store's wares that pass a test. */
function page(player, mallType, isWanted, members) {
    const store = storeOf(player, mallType);
    const wares = store.wares.filter((ware) => isWanted(ware, store.levelOf(ware)));
    return onOffer(store, wares, player.mallCart, { mallType, itemType: mallType, store_id: 0, ...members });
}

const categoryPage = (player, mallType, type) =>
    page(player, mallType, (ware, level) => ware.type === type && level <= shoppingLevel(player, mallType));

function collectionItems(player, fields) {
    const collection = collectionById(fields.number('collectionId'));
    const isWanted = (ware) => isInCollection(collection, ware);
    return ok({ items: page(player, collection.store, isWanted, { store_id: String(collection.id) }) });
}

export default {
    'mall/get/categories'(player, fields) {
        const mallType = fields.number('mallType');
        const store = storeOf(player, mallType);
        const names = new Map(store.wares.map((ware) => [ware.type, store.categoryName(ware)]));
        const categories = [...names].map(([type, name]) => {
            const items = categoryPage(player, mallType, type);
            const hasNewItems = String(Number(items.some((item) => item.new)));
            return { id: String(type), nameTranslated: name, itemsCount: String(items.length), hasNewItems };
        });
        return ok({
            categories,
            nextLevelLocked: String(nextLevel(player, mallType)),
            nextLevelUnlockPrice: { price: String(NEXT_LEVEL_PRICE), currency: DIAMONDS },
        });
    },

    'mall/get/category/items': (player, fields) =>
        ok({ items: categoryPage(player, fields.number('mallType'), fields.number('categoryId')) }),

    'mall/get/collection/items': collectionItems,
    'outletmall/collection/get/items': collectionItems,

    'outletmall/collection/unlock'(player, fields) {
        const collection = collectionById(fields.number('collectionId'));
        if (!isLocked(player, collection)) refuse('This collection is already open.');
        const price = unlockPriceOf(player, collection);
        charge(player, price.amount, price.currency);
        player.unlockedCollections.push(collection.id);
    },

    'mall/nextlevelitems/get'(player, fields) {
        const mallType = fields.number('mallType');
        const next = nextLevel(player, mallType);
        return ok({ items: page(player, mallType, (ware, level) => level === next) });
    },

    'mall/nextlevelitems/unlock'(player, fields) {
        const mallType = fields.number('mallType');
        const next = nextLevel(player, mallType);
        if (next === 0) refuse('You can buy everything here already.');
        charge(player, NEXT_LEVEL_PRICE, DIAMONDS);
        player.unlockedLevels[mallType] = next;
    },

    'pets/get/store/clothes'(player, fields) {
        const pet = petById(player, fields.number('pet_id'));
        player.petInStore = pet.id;
        const store = clothesStore(pet);
        return ok({ items: onOffer(store, store.wares, player.petCart) });
    },
};
