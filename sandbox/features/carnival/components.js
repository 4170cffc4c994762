// What the machine's lines pay: components of four kinds, each spent in its own shop.

import { refuse } from '#sandbox';
import { COMPONENT_KEYS, KINDS } from './machine.js';

const NAMES = { [KINDS.lady]: 'Fashion', [KINDS.furniture]: 'Home', [KINDS.pet]: 'Pets', [KINDS.vip]: 'VIP' };

export const noComponents = () =>
    Object.fromEntries(
        Object.values(KINDS).map((kind) => [kind, Object.fromEntries(COMPONENT_KEYS.map((key) => [key, 0]))]),
    );

export function addComponents(player, kind, amounts) {
    const owned = player.machine.components[kind];
    for (const [key, amount] of Object.entries(amounts)) owned[key] = (owned[key] ?? 0) + amount;
}

/** Takes a price in components, or refuses what she cannot pay. */
export function spendComponents(player, kind, price) {
    const owned = player.machine.components[kind];
    if (Object.entries(price).some(([key, amount]) => (owned[key] ?? 0) < amount)) refuse('You need more components.');
    for (const [key, amount] of Object.entries(price)) owned[key] -= amount;
}

export const describeComponents = (player) =>
    Object.fromEntries(
        Object.entries(player.machine.components).map(([kind, counts]) => [
            `kind_${kind}`,
            {
                type: kind,
                name_translated: NAMES[kind],
                components: Object.fromEntries(Object.entries(counts).map(([key, count]) => [key, String(count)])),
            },
        ]),
    );

/** A price of two or three components, the same for an item every time. */
export function componentPrice(seed) {
    const first = seed % COMPONENT_KEYS.length;
    const second = (seed * 3 + 1) % COMPONENT_KEYS.length;
    const price = { [COMPONENT_KEYS[first]]: 1 + (seed % 3) };
    if (second !== first) price[COMPONENT_KEYS[second]] = 1 + ((seed >> 1) % 2);
    return price;
}
