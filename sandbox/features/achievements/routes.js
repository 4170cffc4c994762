import { reward } from '#features/player/rewards.js';
import { found, ok, refuse } from '#sandbox';
import { ACHIEVEMENTS } from './catalogue.js';
import { claimedOf, describeStage, questIdOf, waiting } from './stages.js';

const REWARD_KEYS = { dollars: 'dollars', emeralds: 'emeralds', credits: 'diamonds' };

/** Fashion points are no currency of the rewards' kit: they go straight to her count. */
function pay(player, type, amount) {
    if (type === 'fashion_points') player.fashionPoints += amount;
    else reward(player, { [REWARD_KEYS[type]]: amount });
}

export default {
    /** Another lady's achievements are not for the player to see: her own are the only ones served. */
    'achievements/get/list'(player, fields) {
        if (fields.number('lady_id', player.ladyId) !== player.ladyId) refuse('These achievements are private.');
        const categories = {};
        for (const each of ACHIEVEMENTS) {
            categories[each.category] ??= {};
            categories[each.category][`a${each.id}`] = describeStage(player, each);
        }
        return categories;
    },

    'achievements/get/reward'(player, fields) {
        const id = fields.text('id');
        const achievement = found(
            ACHIEVEMENTS.find((each) => questIdOf(each, claimedOf(player, each)) === id),
            'achievement',
        );
        if (!waiting(player, achievement)) refuse('This reward is not ready yet.');
        const { type, amount } = achievement.stages[claimedOf(player, achievement)].reward;
        pay(player, type, amount);
        player.achievementsClaimed[achievement.id] = claimedOf(player, achievement) + 1;
        return ok({ reward: { [type]: String(amount) }, achievement: describeStage(player, achievement) });
    },
};
