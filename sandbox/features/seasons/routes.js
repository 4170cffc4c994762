import { playerData } from '#features/player/stats.js';
import { charge, DIAMONDS, found, ok, refuse } from '#sandbox';
import { chestId, definitionOf, nextChest, payRewards, rewardsOf, seasonChestsData, seasonEndsIn, seasonOf,
    unclaimedBonus } from './ladder.js';
import { isRunning } from './player.js';
import { advanceQuest, chestStatus, DAILY_CHESTS, dayOf, gainKeys, KEYS_REWARD, QUESTS, questState } from './quests.js';

const KEYS = '24';

function requireSeason(player) {
    if (!isRunning(player)) refuse('The season has ended.');
}

function claimSeasonChest(player, isPast, id) {
    const definition = definitionOf(isPast, player);
    const season = seasonOf(player, isPast);
    const [, column, rowText] = found(id.match(/^\d+-(free|premium)-(\d+)$/), 'chest');
    const row = Number(rowText);
    if (id !== chestId(definition, column, row) || row >= definition.goals.length) refuse('This chest is not there.');
    if (column === 'premium' && !season.premium) refuse('This chest is for the pass.');
    const isBonus = row === definition.goals.length - 1;
    if (isBonus) {
        if (unclaimedBonus(definition, season, column) < 1) refuse('This chest is still closed.');
        season.bonusClaimed[column] += 1;
    } else {
        if (season.claimed[column].includes(row)) refuse('This chest is already open.');
        if (season.keys < definition.goals[row]) refuse('This chest is still closed.');
        season.claimed[column].push(row);
    }
    return payRewards(player, rewardsOf(column, row));
}

export default {
    'battlepass/season/data'(player, fields) {
        requireSeason(player);
        const isPast = fields.text('is_previous') === 'True';
        const definition = definitionOf(isPast, player);
        const season = seasonOf(player, isPast);
        return ok({
            is_premium_active: season.premium,
            lady_progress: String(season.keys),
            time_left: String(isPast ? 0 : seasonEndsIn(player.season)),
            season_duration_days: String(definition.days),
            season_chests_data: seasonChestsData(definition, season),
        });
    },

    'battlepass/season/chest/claim'(player, fields) {
        requireSeason(player);
        const isPast = fields.text('is_previous') === 'True';
        const rewards = claimSeasonChest(player, isPast, fields.text('chest_id'));
        const clothes = rewards.filter(({ type }) => type === '1' || type === '28');
        return ok({
            rewards,
            warnings: clothes.length > 2 ? ['Some of these clothes wait in your inventory.'] : [],
            lady_stats: playerData(player),
        });
    },

    'battlepass/season/buykeys'(player) {
        requireSeason(player);
        const definition = definitionOf(false, player);
        const { next_level: level, next_chest_requirements: next } = nextChest(definition, player.season);
        if (level === '') refuse('No keys are sold for the bonus chests.');
        charge(player, Number(next.diamonds), DIAMONDS);
        player.season.keys += Number(next.keys_needed);
        return ok({ lady_stats: playerData(player) });
    },

    'battlepass/daily/quests': (player) => ({
        time_left: playerData(player).daily_quests_data.reset_daily_quests_time_left,
        daily_quests: QUESTS.map((quest) => {
            const { score, status } = questState(player, quest);
            return {
                id: quest.id,
                type: quest.type,
                status: String(status),
                title: quest.title,
                progress: { score: String(score), required: String(quest.required) },
                prepared_rewards: [{ type: KEYS, amount: String(quest.keys), tooltip: 'Season keys' }],
            };
        }),
        battle_pass_quests: DAILY_CHESTS.map((chest) => ({
            id: chest.id,
            type: 12,
            status: chestStatus(player, chest),
            progress: { required: String(chest.required) },
            prepared_rewards: chest.rewards,
        })),
        keys_reward: { arena_won: String(KEYS_REWARD.arenaWon), pageant_judge: String(KEYS_REWARD.pageantJudge) },
        total_progress: { score: String(dayOf(player).keys) },
    }),

    'battlepass/daily/claim'(player, fields) {
        const id = fields.text('quest_id');
        const quest = QUESTS.find((candidate) => candidate.id === id);
        const chest = DAILY_CHESTS.find((candidate) => candidate.id === id);
        let claimed;
        if (quest) {
            if (questState(player, quest).status !== 4) refuse('This quest is not done yet.');
            dayOf(player).quests[id].claimed = true;
            claimed = [{ type: KEYS, amount: String(quest.keys), tooltip: 'Season keys' }];
            gainKeys(player, quest.keys);
        } else {
            found(chest, 'quest');
            if (chestStatus(player, chest) !== 4) refuse('This chest is still closed.');
            dayOf(player).chestsClaimed.push(id);
            claimed = payRewards(player, chest.rewards);
        }
        return ok({ claimed_rewards: claimed, lady_stats: playerData(player) });
    },

    'social/follow'(player, fields) {
        const kind = fields.text('social_type');
        if (kind !== 'facebook' && kind !== 'instagram') refuse('There is no such page.');
        if (kind === 'facebook') advanceQuest(player, '400026');
    },
};
