import { charge, DIAMONDS, DOLLARS, EMERALDS, ok, refuse } from '#sandbox';
import { playerData } from '#features/player/stats.js';
import { advanceQuest } from '#features/seasons/quests.js';
import { notifications, partsOf, pricesOf, STATS, statFlags, totalOf, trainingOf } from './stats.js';

const text = (value) => String(value);

function describeStat(player, stat) {
    const parts = partsOf(player, stat);
    const { dollars, fp } = pricesOf(player, stat);
    return {
        stats_all: text(totalOf(player, stat)),
        stats: Object.fromEntries(Object.entries(parts).map(([part, value]) => [part, { value: text(value) }])),
        prices: { dollars: text(dollars), fp: text(fp) },
    };
}

/** The resets grow dearer: emeralds first, then diamonds. */
const resetPrice = (resets) =>
    resets < 1 ? { currency: text(EMERALDS), price: '25' } : { currency: text(DIAMONDS), price: text(40 + 20 * resets) };

function stat(fields) {
    const name = fields.text('type');
    if (!STATS.includes(name)) refuse('There is no such stat.');
    return name;
}

export default {
    'popularity/get/details'(player) {
        advanceQuest(player, '400013');
        return ok({
            fp: text(player.fashionPoints),
            ...Object.fromEntries(STATS.map((name) => [name, describeStat(player, name)])),
            popularity_stat_flags: statFlags(player),
            notifications: notifications(player),
        });
    },

    'popularity/train'(player, fields) {
        const name = stat(fields);
        if (name === 'loyalty') refuse('Loyalty grows when you train your pet.');
        charge(player, pricesOf(player, name).dollars, DOLLARS);
        trainingOf(player, name).direct += 1;
        return ok({ lady_stats: playerData(player) });
    },

    'popularity/trainFp'(player, fields) {
        const name = stat(fields);
        const price = pricesOf(player, name).fp;
        if (name === 'loyalty') refuse('Loyalty grows when you train your pet.');
        if (fields.number('fp') !== price) refuse('The price has changed. Please try again.');
        if (player.fashionPoints < price) refuse("You don't have enough fashion points.");
        player.fashionPoints -= price;
        trainingOf(player, name).fashion += 1;
        return ok({ lady_stats: playerData(player) });
    },

    'popularity/get/reset/price': (player) =>
        ok({ resetPrice: { current: resetPrice(player.popularity.resets), next: resetPrice(player.popularity.resets + 1) } }),

    /** Gives back every fashion point that her trainings took. */
    'popularity/reset/fashion_points'(player) {
        const { currency, price } = resetPrice(player.popularity.resets);
        const spent = STATS.flatMap((name) => Array.from({ length: trainingOf(player, name).fashion }, (_, i) => 20 + 5 * i));
        if (spent.length === 0) refuse('You have no fashion points to reset.');
        charge(player, Number(price), Number(currency));
        for (const name of STATS) trainingOf(player, name).fashion = 0;
        player.fashionPoints += spent.reduce((sum, points) => sum + points, 0);
        player.popularity.resets += 1;
        return ok({ message: `${spent.reduce((sum, points) => sum + points, 0)} fashion points are yours to spend again.` });
    },
};
