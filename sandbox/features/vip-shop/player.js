import { clock } from '#sandbox';
import { describeSales } from './deals.js';
import { countBought, hasGiftToClaim, newGiftWeek } from './ladders.js';

export { productsFor as products } from './deals.js';

export const fresh = () => ({
    salesSince: clock.now(),
    boughtDeals: [],
    hasPaid: false,
    hasSeasonPass: false,
    pageantPasses: 0,
    giftWeek: newGiftWeek(),
    diamondsBought: 0,
    loyaltyCard: null,
});

export const veteran = () => ({ hasPaid: true, giftWeek: newGiftWeek(0, 120), diamondsBought: 110 });

export const presets = {
    neverPaid: (player) => Object.assign(player, { hasPaid: false, diamondsBought: 0 }),
    silverCard: (player) => countBought(player, 450 - player.diamondsBought),
    bigSpender: (player) => (player.giftWeek = newGiftWeek(player.diamondsSpent, 450)),
};

export const profile = (player) => ({ deals: describeSales(player, ['first_purchase', 'special_sale', 'limited']) });

export const badges = (player) => ({ has_unclaimed_vip_gift_rewards: hasGiftToClaim(player) });
