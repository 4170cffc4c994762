import { findItem, plainLook, thumbnailPath } from '#art/figures/index.js';
import { gain, newPet } from '#features/avatar/catalogue.js';
import { PACKS } from '#features/payments/products.js';
import { reward } from '#features/player/rewards.js';
import { clock, DAY, found, gameSocket, HOUR, spoken } from '#sandbox';
import { countBought } from './ladders.js';

/** What a deal calls each kind of reward. */
const NAMES = {
    diamonds: 'Credits',
    dollars: 'Dollars',
    emeralds: 'Emeralds',
    arena: 'runwaria energy added',
    pageant: 'beauty_pageant energy added',
    passes: 'Beauty pageant pass',
};

export const GALA_GOWN = { category: 'dress', num: 3, color: 79 };
export const GALA_KITTEN = { category: 'body', num: 1, color: 50 };

/** By the list that offers them. `level` is the price level; a deal with a `period` starts anew after each. */
const SALES = {
    limited: [
        { id: 11, level: 5, name: 'Starlight Gala', period: 3 * DAY, diamonds: 300, gown: GALA_GOWN, pet: GALA_KITTEN },
    ],
    first_purchase: [{ id: 12, level: 1, off: 80, period: 2 * DAY, diamonds: 200, dollars: 5000, arena: 10 }],
    special_sale: [
        { id: 13, level: 4, off: 60, period: 8 * HOUR, diamonds: 600, arena: 20, dollars: 25000, emeralds: 80 },
    ],
    starter_pack: [
        { id: 1, level: 1, off: 75, diamonds: 120, arena: 10, pageant: 5, passes: 2, dollars: 5000, emeralds: 20 },
        { id: 2, level: 2, off: 0, label: 'Best value', diamonds: 260, dollars: 12000, emeralds: 40 },
        { id: 3, level: 4, off: 50, diamonds: 500, dollars: 30000, emeralds: 90 },
    ],
    one_time: [{ id: 14, level: 3, off: 50, diamonds: 330, pageant: 10, passes: 3, dollars: 15000 }],
    suggested: [
        { id: 15, level: 2, label: '+30%', period: 5 * HOUR, emeralds: 250, arena: 5, dollars: 4000 },
        { id: 16, level: 3, label: '+50%', period: 12 * HOUR, diamonds: 250, passes: 1, dollars: 8000, emeralds: 30 },
    ],
};

const DIAMOND_DEALS = Object.entries(PACKS).map(([product, diamonds], index) => ({ id: 21 + index, product, diamonds }));

export const DOLLAR_DEALS = [
    { id: 31, price: 20, dollars: 2200 },
    { id: 32, price: 100, dollars: 12000 },
    { id: 33, price: 400, dollars: 96000, label: 'x2' },
];

const amountsOf = (deal) => Object.entries(NAMES).flatMap(([kind, name]) => (deal[kind] ? [[name, deal[kind]]] : []));
const gownOf = ({ gown }) => findItem('lady', gown.category, gown.num);

function describe(player, deal) {
    const { id, level, name = '', off = 0, label = '', period, price, gown, pet } = deal;
    return {
        id: String(id),
        name,
        promo_label: label,
        promo_percentage: String(off),
        ...(level && { price_id: String(level) }),
        ...(price && { price: String(price) }),
        ...(period && { timeleft: String(period - ((clock.now() - player.salesSince) % period)) }),
        ...(gown && Object.fromEntries(PICTURES.map(([key, file]) => [key, `img/deals/gala-${file}.png`]))),
        rewards_info: [
            ...(gown ? [{ type_name: 'Clothes', custom_description: gownOf(deal).name }] : []),
            ...(pet ? [{ type_name: 'Pet', custom_description: 'Stella the kitten' }] : []),
            ...amountsOf(deal).map(([name, amount]) => ({ type_name: name, amount: String(amount) })),
        ],
    };
}

const PICTURES = Object.entries({ thumb: 'thumb', reward_preview: 'preview', home_icon_url: 'icon' });

// One super sale at a time: the first-purchase offer until she has paid, the special sale after it. With both, the
// home screen and the shop would each count down another.
function salesOf(player, list) {
    if (list === 'first_purchase' && player.hasPaid) return [];
    if (list === 'special_sale' && !player.hasPaid) return [];
    return SALES[list].filter(({ id }) => !player.boughtDeals.includes(id));
}

export const describeSales = (player, lists = Object.keys(SALES)) =>
    Object.fromEntries(lists.map((list) => [list, salesOf(player, list).map((deal) => describe(player, deal))]));

export const describeDeals = (player) => ({
    ...describeSales(player),
    diamonds: DIAMOND_DEALS.map((deal) => describe(player, deal)),
    dollars: DOLLAR_DEALS.map((deal) => describe(player, deal)),
});

/** Gives her the deal's rewards, and returns their records for the rewards popup. */
function give(player, deal) {
    const records = reward(player, deal);
    if (deal.gown) {
        const gown = gownOf(deal);
        gain(player, gown, deal.gown.color);
        records.push({ type: '1', tooltip: gown.name, item: { thumb: thumbnailPath(gown, deal.gown.color) } });
    }
    if (deal.pet) {
        const id = Math.max(0, ...player.pets.map((pet) => pet.id)) + 1;
        player.pets.push(newPet(id, 'Stella', { ...plainLook('pet'), pieces: [deal.pet] }));
        player.defaultPetId ||= id;
    }
    player.hasPaid = true;
    countBought(player, deal.diamonds ?? 0);
    return records;
}

function deliverSale(player, level, dealId) {
    const sales = Object.values(SALES).flat();
    const deal = found(
        sales.find((sale) => sale.id === Number(dealId) && sale.level === level),
        'deal',
    );
    player.boughtDeals.push(deal.id);
    const rewards = give(player, deal);
    const thanks = { status: 1, title: 'Thank you!', text: 'All this is now yours.', rewards };
    gameSocket.push('show_deal_rewards', spoken(thanks, player.lang));
}

/** What the store's products deliver: the five price levels, the diamond packs and the season's pass. */
export const productsFor = (player) =>
    Object.fromEntries([
        ...[1, 2, 3, 4, 5].map((level) => [`deal${level}`, (dealId) => deliverSale(player, level, dealId)]),
        ...DIAMOND_DEALS.map((deal) => [deal.product, () => give(player, deal)]),
        ['pack7', () => (player.hasSeasonPass = true)],
    ]);
