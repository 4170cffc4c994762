// Paying what the player has won, whichever feature she won it in.

import { DIAMONDS, DOLLARS, EMERALDS, grant } from '#sandbox';
import { addEnergy } from './energy.js';

const money = (type, tooltip, currency) => ({
    record: { type, tooltip },
    pay: (player, amount) => grant(player, amount, currency),
});
const energy = (code, kind) => ({
    record: { type: '23', energy_type: code },
    pay: (player, points) => addEnergy(player, kind, points),
});

/** The dust that makes one emerald. */
export const DUST_TARGET = 10;

/** Dust fills a bar of ten, and each bar filled turns into an emerald. */
function payDust(player, amount) {
    player.emeraldDust += amount;
    const made = Math.floor(player.emeraldDust / DUST_TARGET);
    player.emeraldDust -= made * DUST_TARGET;
    if (made > 0) grant(player, made, EMERALDS);
}

const KINDS = {
    diamonds: money('17', 'Diamonds', DIAMONDS),
    dollars: money('4', 'Dollars', DOLLARS),
    emeralds: money('2', 'Emeralds', EMERALDS),
    arena: energy('1', 'arena'),
    pageant: energy('2', 'pageant'),
    passes: { record: { type: '16' }, pay: (player, count) => (player.pageantPasses += count) },
    dust: { pay: payDust },
};

/**
 * Pays amounts such as `{ dollars: 500, arena: 2 }`, and ignores any other member. Returns their records as an opened
 * gift, chest or deal lists them; dust has none.
 */
export function reward(player, amounts) {
    return Object.entries(KINDS).flatMap(([kind, { record, pay }]) => {
        if (!amounts[kind]) return [];
        pay(player, amounts[kind]);
        return record ? [{ ...record, amount: String(amounts[kind]) }] : [];
    });
}
