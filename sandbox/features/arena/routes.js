import { ok } from '#sandbox';
import { energyOf, spendEnergy } from '#features/player/energy.js';
import { reward } from '#features/player/rewards.js';
import { gainExperience, playerData } from '#features/player/stats.js';
import { averageAt, STATS, statFlags } from '#features/popularity/stats.js';
import { imageUrls } from '#features/avatar/catalogue.js';
import { advanceQuest, gainKeys } from '#features/seasons/quests.js';
import { activeBoosters, activeCar, boostedTotalsOf, challenge } from './duel.js';

const texts = (values) => Object.fromEntries(Object.entries(values).map(([key, value]) => [key, String(value)]));

function carBoosts(player) {
    const car = activeCar(player);
    return Object.fromEntries(STATS.map((stat) => [`boost_${stat}_percent`, String(car?.boosts[stat] ?? 0)]));
}

export default {
    'arena/duel': (player) =>
        ok({
            lady_image: imageUrls(player).lady_image_url,
            base_average_popularity: {
                level: String(player.level),
                ...Object.fromEntries(STATS.map((stat) => [`${stat}_basic_average`, String(averageAt(player.level))])),
            },
            popularity_stat_flags: statFlags(player),
            // What her duels count: a booster that runs raises the stat that it marks.
            total_popularity: texts(boostedTotalsOf(player)),
            lady_boosters_info: activeBoosters(player).map((stat) => ({ stats: stat })),
            lady_car_active: carBoosts(player),
        }),

    'arena/get/challenge'(player) {
        if (energyOf(player, 'arena') < 1) return { status: '2', is_free_refill: Boolean(player.hasFreeRefill) };
        const { won, answer } = challenge(player);
        spendEnergy(player, 'arena');
        const { exp, emeralds, emerald_dust: dust, battlepass_keys: keys } = answer.reward;
        gainExperience(player, exp);
        // Her plate on the result shows the level that the duel has brought her to, as the header does.
        answer.attacker_info.lady.level = String(player.level);
        reward(player, { emeralds, dust });
        gainKeys(player, keys);
        player.arena.duels += 1;
        if (won > 0) {
            player.arena.won += 1;
            advanceQuest(player, '400001');
        }
        const left = energyOf(player, 'arena');
        return ok({
            ...answer,
            lady_stats: playerData(player),
            show_refill_popup: left === 0,
            is_free_refill: Boolean(player.hasFreeRefill),
        });
    },
};
