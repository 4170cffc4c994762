import { refuse } from './answers.js';

// The server's currency codes.
export const DOLLARS = '1';
export const EMERALDS = '2';
export const DIAMONDS = '3';

const purses = { [DOLLARS]: 'dollars', [EMERALDS]: 'emeralds', [DIAMONDS]: 'diamonds' };

function purseOf(currency) {
    if (!Object.hasOwn(purses, currency)) throw new Error(`"${currency}" is not a currency code`);
    return purses[currency];
}

export function grant(player, amount, currency) {
    player[purseOf(currency)] += amount;
}

/** Takes the price or refuses the request. Diamonds make up for missing emeralds, one for one. */
export function charge(player, amount, currency) {
    const purse = purseOf(currency);
    if (!(amount >= 0)) refuse('That is not a price.');
    const missing = Math.max(0, amount - player[purse]);
    const cover = purse === 'emeralds' ? player.diamonds : 0;
    if (missing > cover) refuse(`You don't have enough ${purse}.`);
    player[purse] -= amount - missing;
    player.diamonds -= missing;
    player.diamondsSpent = (player.diamondsSpent ?? 0) + (purse === 'diamonds' ? amount : missing);
}
