// The wish list of a planning: a catalogue of gifts of seven kinds, and what she wishes for, each `{ giftId, color }`
// in the order that she wished, as the gifts step's state's `wishes`, which the step's data counts.

import { FURNITURE, furniturePath, furnitureThumbPath, TYPE } from '#art/furniture/index.js';
import { boyfriendOf, clothesFor, describe, featuresFor, owns } from '#features/avatar/catalogue.js';
import { describeOffer as describeFeature, priceFor } from '#features/salon/offer.js';
import { describeOffer as describePetOffer, STORE } from '#features/pets/store.js';
import { found, refuse } from '#sandbox';
import { completeStep, stepState } from './planning.js';

export const MAXIMUM = 10;
/** The step is done once she has wished for this many. */
const GOAL = 3;
export const [LADY_CLOTHES, BOY_CLOTHES, FURNITURE_GIFT, PET_CLOTHES, PETS, LADY_SALON, BOY_SALON] = [1, 2, 3, 4, 5, 6, 7];

export const wishesOf = (player) => (stepState(player, 'gifts').wishes ??= []);

const gift = (type, id, record) => ({ ...record, gift_id: `${type}${String(id).padStart(6, '0')}`, gift_type: String(type) });

const clothesGifts = (type, wearer) =>
    clothesFor(wearer.figure).filter(({ num }) => num <= 3).slice(0, 8).map((item) => gift(type, describe(item).id, describe(item)));

const featureGifts = (type, wearer) =>
    [5, 10, 11].flatMap((kind) => featuresFor(wearer.figure, kind))
        .filter((item) => !owns(wearer, item) && priceFor(wearer, item))
        .slice(0, 6)
        .map((item) => gift(type, describeFeature(wearer, item).id, describeFeature(wearer, item)));

const furnitureGifts = () =>
    FURNITURE.filter(({ type }) => type === TYPE.sofas || type === TYPE.chairs).slice(0, 8).map((ware) =>
        gift(FURNITURE_GIFT, ware.id, {
            id: String(ware.id),
            num: String(ware.num),
            name: ware.name,
            colors: ware.colors.map(String),
            default_color: String(ware.colors[0]),
            thumb: furnitureThumbPath(ware),
            image: furniturePath(ware),
            min_level: String(ware.num > 3 ? 30 : 1),
            fashion_points: String(5 + 2 * ware.num),
        }));

const petClothesGifts = (player) => {
    const pet = player.pets[0];
    if (!pet) return [];
    return clothesFor('pet').slice(0, 6).map((item) =>
        gift(PET_CLOTHES, describe(item).id, { ...describe(item), pet_id: String(pet.id), pet_owned: true }));
};

const petGifts = () =>
    STORE.filter(({ level }) => level > 0).map((offer) => {
        const record = describePetOffer(offer);
        return gift(PETS, offer.id, { ...record, image: record.body_pattern, fashion_points: String(offer.maxLoyalty) });
    });

/** Everything on offer, of every kind. */
export function catalogue(player) {
    return [
        ...clothesGifts(LADY_CLOTHES, player.lady),
        ...clothesGifts(BOY_CLOTHES, boyfriendOf(player)),
        ...furnitureGifts(),
        ...petClothesGifts(player),
        ...petGifts(),
        ...featureGifts(LADY_SALON, player.lady),
        ...featureGifts(BOY_SALON, boyfriendOf(player)),
    ];
}

const giftOf = (player, giftId) => found(catalogue(player).find((each) => each.gift_id === giftId), 'gift');
const isSame = (giftId, color) => (wish) => wish.giftId === giftId && wish.color === color;

export function describeWishList(player) {
    const all = catalogue(player);
    const wishes = wishesOf(player).map(({ giftId, color }) => {
        const record = all.find((each) => each.gift_id === giftId);
        return { data: record ?? 'false', color: String(color) };
    });
    return { gifts: wishes.length > 0 ? { gifts: wishes } : false };
}

/** Answers "2" when the step is done by this wish. */
export function addWish(player, giftId, color) {
    const record = giftOf(player, giftId);
    const isFurniture = record.gift_type === String(FURNITURE_GIFT);
    if (wishesOf(player).length >= MAXIMUM) refuse('Your wish list is full.');
    if (!isFurniture && wishesOf(player).some(isSame(giftId, color))) refuse('You wish for that already.');
    if (Number(record.min_level ?? 0) > player.level) refuse('That opens at a later level.');
    wishesOf(player).push({ giftId, color });
    if (wishesOf(player).length < GOAL) return '1';
    completeStep(player, 'gifts');
    return '2';
}

export function removeWish(player, giftId, color) {
    const index = wishesOf(player).findIndex(isSame(giftId, color));
    if (index < 0) refuse('That is not on your wish list.');
    wishesOf(player).splice(index, 1);
}

/** Two wishes, a garment for her and one for her fiance, for a preset's planning. */
export function sampleWishes() {
    return [LADY_CLOTHES, BOY_CLOTHES].map((type) => {
        const record = describe(clothesFor(type === LADY_CLOTHES ? 'lady' : 'boy').find(({ num }) => num <= 3));
        return { giftId: `${type}${record.id.padStart(6, '0')}`, color: Number(record.color) };
    });
}
