import { addEnergy } from '#features/player/energy.js';
import { reward } from '#features/player/rewards.js';
import { playerData } from '#features/player/stats.js';
import { charge, clock, DAY, DIAMONDS, ok, refuse } from '#sandbox';
import { ENERGY_PACKS, GIFTS, isSealed, listItems } from './items.js';

/** `items` holds the amount of each by its id. */
export const fresh = () => ({ items: {}, giftsOpenAt: 0 });

export const veteran = () => ({
    items: { 11: 6, 12: 3, 13: 1, 241: 2, 242: 1, 243: 1 },
    giftsOpenAt: clock.now() + 3 * DAY,
});

function open(player, gift) {
    if (isSealed(player, gift)) charge(player, gift.price, DIAMONDS);
    return { rewards: { ...reward(player, gift.holds) } };
}

export function consumables(player) {
    const using = (effect) => (item) => [
        item.id,
        () => {
            if (!(player.items[item.id] > 0)) refuse("You don't own this item.");
            player.items[item.id]--;
            return ok({ ...effect(item), lady_stats: playerData(player), items_list: listItems(player) });
        },
    ];
    return Object.fromEntries([
        ...ENERGY_PACKS.map(using(({ points }) => addEnergy(player, 'arena', points))),
        ...GIFTS.map(using((gift) => open(player, gift))),
    ]);
}
