// Everything that can be worn: its ids and prices, its records, and who owns and wears it. See docs/avatar.md.

import { findItem, flatPath, ITEMS, randomLook, thumbnailPath, wearing } from '#art/figures/index.js';
import { DIAMONDS, DOLLARS, EMERALDS, found, keyed } from '#sandbox';
import { ladyById, lookOf } from '#features/town/cast.js';

// Items

const FIGURES = ['lady', 'boy', 'pet'];
const COLORS_PER_ID = 1000;
const DOLLAR_PRICES = { dress: 420, coat: 360, shoes: 240, bag: 220, pants: 200, skirt: 180, shirt: 160, hair: 260 };

export const idOf = ({ figure, kind, type, num }) =>
    (FIGURES.indexOf(figure) + (kind === 'wear' ? 1 : 4)) * 10000 + type * 100 + num;

/** An item without a choice of colours has colour 1. */
export const colorsOf = (item) => (item.colors.length > 0 ? item.colors : [1]);

/** The id of an item in one colour: what a player owns, and what saving a look sends. */
export const concreteIdOf = (item, color = colorsOf(item)[0]) => idOf(item) * COLORS_PER_ID + color;

const itemsById = new Map(ITEMS.map((item) => [idOf(item), item]));

export const itemById = (id) => found(itemsById.get(Number(id)), 'item');

export function fromConcreteId(concreteId) {
    const item = itemById(Math.floor(concreteId / COLORS_PER_ID));
    const color = colorsOf(item).find((each) => each === concreteId % COLORS_PER_ID);
    return { item, color: found(color, 'colour') };
}

const select = (kind) => (figure, type) =>
    ITEMS.filter((item) => item.figure === figure && item.kind === kind && (!type || item.type === Number(type)));

/** A figure's garments, or its salon features: all, or those of one type number. */
export const clothesFor = select('wear');
export const featuresFor = select('appearance');

/** Later designs cost more; every third costs diamonds and every fifth emeralds. */
export function priceOf({ category, num }) {
    const dollars = Math.round(((DOLLAR_PRICES[category] ?? 120) * (0.85 + 0.15 * num)) / 10) * 10;
    if (num % 5 === 0) return { amount: Math.round(dollars / 20), currency: EMERALDS };
    if (num % 3 === 0) return { amount: Math.round(dollars / 16), currency: DIAMONDS };
    return { amount: dollars, currency: DOLLARS };
}

/** The first designs of a category are for everyone; the last dresses are beyond the veteran. */
export const levelOf = ({ num }) => Math.max(1, Math.round((num - 4) * 2.4));

export const fashionPointsOf = ({ category, num }) => Math.round((DOLLAR_PRICES[category] ?? 120) / 40) + 2 * num;

// Records, as the client reads them

/** An item's record, with one colour selected. `colors` narrows those on offer; spread the result to add more. */
export function describe(item, { color = colorsOf(item)[0], colors = colorsOf(item), offset = 0, size = 1 } = {}) {
    const { amount, currency } = priceOf(item);
    const common = {
        id: String(idOf(item)),
        num: String(item.num),
        type: String(item.type),
        name: item.name,
        html_image: item.template,
        html_indexes: item.indexes.map(String),
        thumb: thumbnailPath(item, color),
        color: String(color),
        concrete_id: String(concreteIdOf(item, color)),
        price: String(amount),
        currency,
        min_level: String(levelOf(item)),
        fashion_points: String(fashionPointsOf(item)),
    };
    if (item.kind === 'appearance') {
        return {
            ...common,
            colors: item.colors.length > 0 ? colors.map(String) : [''],
            size_available: String(item.sizes),
            data: { type: common.type, num: common.num, color: common.color, size: String(size) },
        };
    }
    return {
        ...common,
        colors: colors.map((each) => ({ color: String(each), concrete_id: String(concreteIdOf(item, each)) })),
        modelref: item.category,
        flags: String(item.covers),
        remove_body_parts_flag: item.hides ? String(item.hides) : '',
        offset: String(offset),
    };
}

// Wearers: player.lady, player.boyfriend (or null) and each of player.pets. A wearer is a look, with concrete ids in
// `owned` and, of those, in `archived`. Its `favourites` are ids of designs.

const itemOf = (look, piece) => findItem(look.figure, piece.category, piece.num);

const wornOfKind = (look, kind) =>
    look.pieces.map((piece) => ({ ...piece, item: itemOf(look, piece) })).filter(({ item }) => item.kind === kind);

/** The pieces of a look, each with its `item`. */
export const wornClothes = (look) => wornOfKind(look, 'wear');
export const wornFeatures = (look) => wornOfKind(look, 'appearance');

/** Someone who owns what the look wears. */
export const newWearer = (look, members) => ({
    ...look,
    owned: look.pieces.map((piece) => concreteIdOf(itemOf(look, piece), piece.color)),
    archived: [],
    favourites: [],
    ...members,
});

export const ownedColors = (wearer, item) =>
    colorsOf(item).filter((color) => wearer.owned.includes(concreteIdOf(item, color)));

/** In that colour, or without one in any. */
export const owns = (wearer, item, color) =>
    ownedColors(wearer, item).some((each) => color === undefined || each === color);

export function own(wearer, item, color = colorsOf(item)[0]) {
    if (!owns(wearer, item, color)) wearer.owned.push(concreteIdOf(item, color));
}

/** A piece that she is given or wins: hers, and its fashion points count into her total as the header shows it. */
export function gain(player, item, color = colorsOf(item)[0]) {
    own(player.lady, item, color);
    player.fashionPoints += fashionPointsOf(item);
}

/** The garments that hang in the wardrobe, or else in the archive, each with those of its colours. */
export const wardrobeOf = (wearer, isArchive = false) =>
    clothesFor(wearer.figure)
        .map((item) => ({
            item,
            colors: ownedColors(wearer, item).filter(
                (color) => wearer.archived.includes(concreteIdOf(item, color)) === isArchive,
            ),
        }))
        .filter(({ colors }) => colors.length > 0);

/** Puts an item on in place of whatever has its slot. It need not be owned. */
export function wear(wearer, item, { color = item.colors[0], offset, size } = {}) {
    const piece = { category: item.category, num: item.num, color: item.palette && color, offset, size };
    wearer.pieces = wearing(wearer, piece).pieces;
}

export function takeOff(wearer, category) {
    wearer.pieces = wearer.pieces.filter((piece) => piece.category !== category);
}

/** Changes all clothes for these, each `{ id, offset }` with a concrete id that must be owned. */
export function dress(wearer, clothes) {
    wornClothes(wearer).forEach(({ category }) => takeOff(wearer, category));
    for (const { id, offset } of clothes) {
        const { item, color } = fromConcreteId(found(wearer.owned.find((each) => each === Number(id)), 'garment'));
        wear(wearer, item, { color, offset });
    }
}

// Answers

export const describeAppearance = (look) =>
    keyed(wornFeatures(look).map(({ item, ...piece }) => describe(item, piece)), undefined, 'type');

export const describeClothes = (look) => wornClothes(look).map(({ item, ...piece }) => describe(item, piece));

/** What a layered lady or boyfriend loads from: a "model_appearance" or a "starting_appearance". */
export const describeModel = (look) => ({ appearance: describeAppearance(look), clothes: describeClothes(look) });

/** For the sign-in, and for every answer that saves a look. */
export const imageUrls = ({ lady, boyfriend }) => ({
    lady_image_url: flatPath(lady),
    boyfriend_image_url: boyfriend ? flatPath(boyfriend) : '',
});

/** Any lady's look: the player's as it is now, a lady of the cast's own, and for another always the same one. */
export function lookOfLady(player, ladyId) {
    if (Number(ladyId) === player.ladyId) return player.lady;
    const lady = ladyById(ladyId);
    return lady ? lookOf(lady) : randomLook('lady', Number(ladyId));
}

export const boyfriendOf = (player) => found(player.boyfriend, 'boyfriend');
export const petById = (player, id) => found(player.pets.find((pet) => pet.id === Number(id)), 'pet');

export const newPet = (id, name, look, members) =>
    newWearer(look, { id, name, loyalty: 0, maxLoyalty: 50, ...members });

/** An owned pet's record, for lists, the flat model and the layered one alike. */
export function describePet(pet) {
    const [{ item: body, color }] = wornFeatures(pet);
    const bodyPattern = `img/model/${body.template.replace('$num', body.num)}`;
    return {
        id: String(pet.id),
        pet_id: String(pet.id),
        name: pet.name,
        pet_type: String(body.num),
        loyalty: String(pet.loyalty),
        max_loyalty: String(pet.maxLoyalty),
        min_level: '1',
        train_price: String(100 + 20 * pet.loyalty),
        color: String(color),
        colors: body.colors.map(String),
        body: bodyPattern.replace('$color', color),
        body_pattern: bodyPattern,
        skin_pattern: 'img/pets/fur-c$color.png',
        thumb: flatPath(pet),
        appearance: [flatPath(pet)],
        items: describeClothes(pet).map((record) => ({ ...record, pet_id: String(pet.id) })),
        has_clothes: String(wardrobeOf(pet).length > 0),
        has_clothes_in_wardrobe: String(wardrobeOf(pet).length > 0),
        has_clothes_in_archive: String(wardrobeOf(pet, true).length > 0),
        is_pet_store_available: 'true',
    };
}
