import { charge, DIAMONDS, DOLLARS, EMERALDS, found, grant, ok, refuse } from '#sandbox';
import { describeDeals, DOLLAR_DEALS } from './deals.js';
import { CARDS, claimGift, describeGifts, describePlayerCard } from './ladders.js';

/** What one diamond buys. */
const RATES = { [DOLLARS]: 100, [EMERALDS]: 2 };

const exchange = (key, currency) => (player, fields) => {
    const diamonds = fields.number('credits');
    if (diamonds < 1) refuse('Choose how many diamonds to exchange.');
    charge(player, diamonds, DIAMONDS);
    grant(player, diamonds * RATES[currency], currency);
    return ok({ [key]: String(diamonds * RATES[currency]) });
};

export default {
    'vipshop/get/deals': (player) => ok({ deals: describeDeals(player), exchange_rates: RATES }),

    'vipshop/buy/dollars': exchange('dollars', DOLLARS),
    'vipshop/buy/emeralds': exchange('emeralds', EMERALDS),

    'vipshop/buy/dollarsdeal'(player, fields) {
        const deal = found(
            DOLLAR_DEALS.find(({ id }) => id === fields.number('deal_id')),
            'deal',
        );
        charge(player, deal.price, DIAMONDS);
        grant(player, deal.dollars, DOLLARS);
    },

    'vipshop/get/buyandwinrewards': (player) => ok(describeGifts(player)),
    'vipshop/claim/buyandwinreward': (player, fields) => claimGift(player, fields.number('rewardlevel')),

    'vipshop/get/loyaltycards': () =>
        ok({
            cards: CARDS.map(({ id, name, credits, discount }) => ({
                id: String(id),
                credits: String(credits),
                discount: String(discount),
                title_translated: name,
            })),
        }),
    'vipshop/get/player/loyaltycard': (player) => ok(describePlayerCard(player)),
};
