import { charge, DIAMONDS, DOLLARS, EMERALDS, ok, refuse } from '#sandbox';
import { PRICES, pushStats } from './records.js';
import { chargeTreasury, MAX_STAT, mustLead, raiseStat, STAT_KEYS, statPrice, statValue, worksOf } from './works.js';

function amountOf(fields) {
    const amount = fields.number('amount');
    if (!Number.isInteger(amount) || amount < 1) refuse('Choose how many to buy.');
    return amount;
}

export default {
    'guilds/buy/tomato'(player, fields) {
        mustLead(player);
        const works = worksOf(player);
        const amount = amountOf(fields);
        chargeTreasury(works, { credits: amount * PRICES.tomato.credits });
        works.stock.tomatoes += amount;
        pushStats(player);
    },

    'guilds/buy/egg'(player, fields) {
        mustLead(player);
        const works = worksOf(player);
        const amount = amountOf(fields);
        chargeTreasury(works, { emeralds: amount * PRICES.egg.emeralds });
        works.stock.eggs += amount;
        pushStats(player);
    },

    'guilds/deposit'(player, fields) {
        const works = worksOf(player);
        const given = {
            dollars: fields.number('dollars', 0),
            emeralds: fields.number('emeralds', 0),
            credits: fields.number('credits', 0),
        };
        if (Object.values(given).some((amount) => !Number.isInteger(amount) || amount < 0))
            refuse('That is not an amount.');
        if (given.dollars + given.emeralds + given.credits === 0) refuse('Choose what to give.');
        charge(player, given.dollars, DOLLARS);
        if (given.emeralds > player.emeralds) refuse("You don't have enough emeralds.");
        charge(player, given.emeralds, EMERALDS);
        charge(player, given.credits, DIAMONDS);
        for (const [purse, amount] of Object.entries(given)) works.treasury[purse] += amount;
        const mine = (works.donations[player.ladyId] ??= { dollars: 0, emeralds: 0, credits: 0 });
        for (const [purse, amount] of Object.entries(given)) mine[purse] += amount;
        pushStats(player);
        return ok({ message: 'Thank you! Your gift is in the treasury.' });
    },

    'guilds/increase/stats/info'(player) {
        worksOf(player);
        return Object.fromEntries(
            STAT_KEYS.map((key) => {
                const value = statValue(player, key);
                if (value >= MAX_STAT) return [key, { final_price: key === 'boost_beauty' ? null : false }];
                const price = statPrice(key, value);
                return [key, { final_price: Object.fromEntries(Object.entries(price).map(([k, v]) => [k, String(v)])) }];
            }),
        );
    },

    'guilds/increase/stat'(player, fields) {
        mustLead(player);
        const works = worksOf(player);
        const key = fields.text('property');
        if (!STAT_KEYS.includes(key)) refuse('That is not a stat of the club.');
        const value = statValue(player, key);
        if (value >= MAX_STAT) refuse('This stat is at its top.');
        chargeTreasury(works, statPrice(key, value));
        raiseStat(player, key);
        pushStats(player);
    },
};
