import { plainLook, wearing } from '#art/figures/index.js';
import { describePet, newPet } from '#features/avatar/catalogue.js';
import { DIAMONDS, DOLLARS, EMERALDS } from '#sandbox';

const [KITTEN, PUPPY, BUNNY] = [1, 2, 3];

/** A pet of level 0 is a limited one. */
export const STORE = [
    [1, 'Duchess', KITTEN, [65, 47, 17, 50], 1, 200, DOLLARS, 50],
    [2, 'Biscuit', PUPPY, [74, 26, 65, 22], 3, 1500, DOLLARS, 50],
    [3, 'Clover', BUNNY, [1, 75, 37, 28], 6, 40, EMERALDS, 50],
    [4, 'Marmalade', KITTEN, [47, 17, 50], 10, 6000, DOLLARS, 60],
    [5, 'Truffle', PUPPY, [26, 22, 65], 18, 120, EMERALDS, 80],
    [6, 'Shadow', KITTEN, [50, 17], 30, 90, DIAMONDS, 120],
    [7, 'Mochi', BUNNY, [75], 0, 150, DIAMONDS, 100],
].map(([id, name, body, colors, level, price, currency, maxLoyalty]) => {
    return { id, name, body, colors, level, price, currency, maxLoyalty };
});

export const petFrom = ({ id, name, body, maxLoyalty }, color) =>
    newPet(id, name, wearing(plainLook('pet'), { category: 'body', num: body, color }), { maxLoyalty });

export const isLeftToBuy = (player, offer) => !player.pets.some(({ id }) => id === offer.id);

export const describeOffer = (offer) => ({
    ...describePet(petFrom(offer, offer.colors[0])),
    colors: offer.colors.map(String),
    price: String(offer.price),
    currency: offer.currency,
    discount_percent: '0',
    min_level: String(offer.level),
});
