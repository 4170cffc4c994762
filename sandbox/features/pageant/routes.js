import { clock, found, ok, refuse } from '#sandbox';
import { energyOf, spendEnergy } from '#features/player/energy.js';
import { reward } from '#features/player/rewards.js';
import { gainExperience, playerData } from '#features/player/stats.js';
import { advanceQuest, gainKeys, KEYS_REWARD } from '#features/seasons/quests.js';
import { duelLady, fakeLadyId, stageLadies } from './ladies.js';
import {
    decideTutorialDuelsOnReturn,
    duelUpdate,
    findDuel,
    pageOf,
    rewardOf,
    ROOM_EVENT,
    roomOf,
    startDuel,
    startTutorialDuel,
    unclaimed,
} from './duels.js';
import { themeOf } from './themes.js';

const JUDGE_ENERGY = 2;
const JUDGE_PASSES = 2;
const COMPETE_PASSES = 1;
const JUDGE_DOLLARS = 30;
const JUDGE_EXPERIENCE = 5;

const texts = (amounts) => ({ dollars: String(amounts.dollars), keys: String(amounts.keys) });

function unclaimedTotals(player) {
    const duels = unclaimed(player);
    const each = rewardOf();
    return { dollars: duels.length * each.dollars, keys: duels.length * each.keys, count: duels.length };
}

/** A pair of the town to judge, never one of hers. */
function pairToJudge(player) {
    const ladies = stageLadies();
    const first = ladies[player.pageant.judged % ladies.length];
    const second = ladies[(player.pageant.judged * 7 + 3) % ladies.length];
    return [first.id, second.id === first.id ? ladies[(player.pageant.judged + 1) % ladies.length].id : second.id];
}

function judgingAnswer(player, [left, right], duelId) {
    player.pageant.judging = { duelId, ladies: [left, right] };
    return ok({
        duel: { id: duelId, duel_id: duelId, status: '2', judge_time: '30' },
        time_left: '0',
        first_lady: duelLady(player, left),
        second_lady: duelLady(player, right),
    });
}

export default {
    'beautypageant/get/data'(player) {
        decideTutorialDuelsOnReturn(player);
        const totals = unclaimedTotals(player);
        return ok({
            anonymous_duels: player.pageant.anonymous,
            bp_energy_spent_per_judge: String(JUDGE_ENERGY),
            passes_won_per_judge: String(JUDGE_PASSES),
            passes_spent_per_compete: String(COMPETE_PASSES),
            passes_limit: '99',
            unclaimed_rewards_cnt: String(totals.count),
            unclaimed_rewards_amount: texts(totals),
            bp_theme: themeOf(player),
            ...pageOf(player, 1),
            feature_room: roomOf(player),
            socket_events_to_listen: [ROOM_EVENT],
            ...(player.promotionsEnd && { active_promotion: { time_left: String(clock.until(player.promotionsEnd)) } }),
        });
    },

    'beautypageant/get/log'(player, fields) {
        decideTutorialDuelsOnReturn(player);
        return ok(pageOf(player, fields.number('page')));
    },

    'beautypageant/compete'(player, fields) {
        if (player.pageantPasses < COMPETE_PASSES) refuse('You need a pageant pass to compete.');
        player.pageantPasses -= COMPETE_PASSES;
        const isTutorial = fields.text('is_tutorial_competing', '') === 'true';
        const duel = isTutorial ? startTutorialDuel(player) : startDuel(player);
        return ok({ ...duelUpdate(player, duel), beauty_pageant_pass: String(player.pageantPasses) });
    },

    'beautypageant/check/duel/status'(player, fields) {
        const duel = found(findDuel(player, fields.text('duel_id')), 'duel');
        return ok(duelUpdate(player, duel));
    },

    'beautypageant/search/duels/judge'(player) {
        const answer = { retries_count_find_judge: '3', seconds_before_retry_finding_judge: '7', bp_theme: themeOf(player) };
        if (player.pageant.emptyStage) return { status: '0', ...answer };
        const duelId = `j${++player.pageant.judged}`;
        return { ...judgingAnswer(player, pairToJudge(player), duelId), ...answer };
    },

    'beautypageant/get/fake/duel'(player) {
        const duelId = `f${++player.pageant.judged}`;
        return judgingAnswer(player, [fakeLadyId(player.pageant.judged), fakeLadyId(player.pageant.judged + 1)], duelId);
    },

    'beautypageant/choose/duel/winner'(player, fields) {
        const { judging } = player.pageant;
        if (!judging || judging.duelId !== fields.text('duel_id')) refuse('This duel has been judged already.');
        const winner = fields.number('winner_id');
        if (!judging.ladies.includes(winner)) refuse('She is not in this duel.');
        if (energyOf(player, 'pageant') < JUDGE_ENERGY) refuse("You don't have enough pageant energy.");
        spendEnergy(player, 'pageant', JUDGE_ENERGY);
        reward(player, { dollars: JUDGE_DOLLARS, passes: JUDGE_PASSES });
        gainExperience(player, JUDGE_EXPERIENCE);
        gainKeys(player, KEYS_REWARD.pageantJudge);
        player.pageant.judging = null;
        advanceQuest(player, '400014');
        return ok({
            report: {
                winner_lady_id: String(winner),
                judge_reward: {
                    1: { type: 'dollars', amount: String(JUDGE_DOLLARS) },
                    2: { type: 'experience', experience: String(JUDGE_EXPERIENCE) },
                    3: { type: 'keys', amount: String(KEYS_REWARD.pageantJudge) },
                },
                ...(player.pageantPasses >= 99 && { beauty_pageant_pass_warning: 'You hold as many passes as you can.' }),
            },
            lady_stats: playerData(player),
        });
    },

    'beautypageant/claim/reward'(player, fields) {
        const duel = found(findDuel(player, fields.text('duel_id')), 'duel');
        if (duel.stage !== 'finished' || !duel.won) refuse('This duel has no reward.');
        if (duel.claimed) refuse('This reward has been collected already.');
        duel.claimed = true;
        reward(player, { dollars: rewardOf().dollars });
        gainKeys(player, rewardOf().keys);
    },

    'beautypageant/claim/all/rewards'(player) {
        const duels = unclaimed(player);
        if (duels.length === 0) refuse('There is nothing to collect.');
        for (const duel of duels) duel.claimed = true;
        reward(player, { dollars: duels.length * rewardOf().dollars });
        gainKeys(player, duels.length * rewardOf().keys);
    },

    'beautypageant/review/duel'(player, fields) {
        const duel = found(findDuel(player, fields.text('duel_id')), 'duel');
        if (duel.stage !== 'finished') refuse('This duel is still running.');
        return ok(duelUpdate(player, duel));
    },
};


