import {
    boyfriendOf,
    describeModel,
    describePet,
    dress,
    idOf,
    imageUrls,
    itemById,
    ownedColors,
    petById,
    takeOff,
    wardrobeOf,
    wornClothes,
} from '#features/avatar/catalogue.js';
import { ok, refuse } from '#sandbox';
import { advanceQuest } from '#features/seasons/quests.js';
import {
    concreteIdsOf,
    describeCategories,
    describeGarments,
    FILTER_COLORS,
    filtered,
    isFavourite,
    postedClothes,
} from './closet.js';

const PAGE_SIZE = 6;
const MAX_FAVOURITES = 10;

const WEARERS = {
    lady: (player) => player.lady,
    boyfriend: boyfriendOf,
    pet: (player, fields) => petById(player, fields.number('petId')),
};

const itemIn = (fields) => itemById(fields.number('itemId'));

function dropFavourite(wearer, item) {
    wearer.favourites = wearer.favourites.filter((id) => id !== idOf(item));
}

/** Each is `(wearer, fields, player)`. */
const ROUTES = {
    load(wearer, fields) {
        const isArchive = fields.flag('isArchive');
        const figure =
            wearer.figure === 'pet'
                ? { pet: { ...describePet(wearer), has_clothes: wardrobeOf(wearer, isArchive).length > 0 } }
                : { model_appearance: describeModel(wearer) };
        return {
            filterColors: FILTER_COLORS,
            favouriteItemsCount: String(wearer.favourites.length),
            maxFavouriteItemsCount: MAX_FAVOURITES,
            categoriesData: describeCategories(wearer, isArchive),
            ...figure,
        };
    },

    categories: (wearer, fields) => ({
        categoriesData: describeCategories(wearer, fields.flag('isArchive')),
        favourite_items_count: String(wearer.favourites.length),
    }),

    'category/clothes'(wearer, fields) {
        const garments = filtered(wearer, fields)
            .filter(({ item }) => item.type === fields.number('categoryId'))
            .filter(({ item }) => !fields.flag('getFavourites') || isFavourite(wearer, item));
        const end = fields.number('page') * PAGE_SIZE;
        return { hasMore: garments.length > end, items: describeGarments(wearer, garments.slice(end - PAGE_SIZE, end)) };
    },

    'favourites/clothes': (wearer, fields) => ({
        hasMore: false,
        items: describeGarments(wearer, filtered(wearer, fields).filter(({ item }) => isFavourite(wearer, item))),
    }),

    'favourites/add'(wearer, fields) {
        dropFavourite(wearer, itemIn(fields));
        if (wearer.favourites.length >= MAX_FAVOURITES) refuse('You have no room for another favourite.');
        wearer.favourites.push(idOf(itemIn(fields)));
    },

    'favourites/remove': (wearer, fields) => dropFavourite(wearer, itemIn(fields)),

    'archive/add'(wearer, fields) {
        const item = itemIn(fields);
        wearer.archived = [...new Set([...wearer.archived, ...concreteIdsOf(item, ownedColors(wearer, item))])];
        dropFavourite(wearer, item);
        if (wornClothes(wearer).some((piece) => piece.item === item)) takeOff(wearer, item.category);
        return ok({ categoriesData: describeCategories(wearer, false) });
    },

    'archive/remove'(wearer, fields) {
        const item = itemIn(fields);
        const returning = concreteIdsOf(item, ownedColors(wearer, item));
        wearer.archived = wearer.archived.filter((id) => !returning.includes(id));
        return ok({ categoriesData: describeCategories(wearer, fields.flag('isArchive')) });
    },

    'archive/empty'(wearer) {
        wearer.archived = [];
    },

    save(wearer, fields, player) {
        dress(wearer, postedClothes(fields, 'clothes'));
        if (wearer === player.lady) advanceQuest(player, '400023');
        return ok(imageUrls(player));
    },
};

// Only a pet's wardrobe asks for its categories by themselves, when another pet is picked; the load brings the others'.
const servesRoute = (kind, ending) => ending !== 'categories' || kind === 'pet';

export default Object.fromEntries(
    Object.entries(WEARERS).flatMap(([kind, wearerOf]) =>
        Object.entries(ROUTES).filter(([ending]) => servesRoute(kind, ending)).map(([ending, route]) => [
            `wardrobe/${kind}/${ending}`,
            (player, fields) => route(wearerOf(player, fields), fields, player),
        ]),
    ),
);
