import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';
import {
    bonusEarned,
    chestsOf,
    nextChest,
    SEASONS,
    seasonChestsData,
    unclaimedCount,
} from '../features/seasons/ladder.js';

const season = (members) => ({
    keys: 0,
    premium: false,
    claimed: { free: [], premium: [] },
    bonusClaimed: { free: 0, premium: 0 },
    ...members,
});
const statuses = (definition, state, column) => chestsOf(definition, state, column).map(({ status }) => status);

test('a row opens for the keys that reach it, its pass chest only with the pass, and a claimed row stays open', () => {
    const { past } = SEASONS;
    const state = season({ keys: 60, claimed: { free: [0], premium: [] } });
    assert.deepEqual(statuses(past, state, 'free'), [2, 1, 1, 0, 0]);
    assert.deepEqual(statuses(past, state, 'premium'), [0, 0, 0, 0, 0]);
    assert.deepEqual(statuses(past, { ...state, premium: true }, 'premium'), [1, 1, 1, 0, 0]);
    assert.equal(unclaimedCount(past, state), 2);
});

test('beyond the last regular goal every span of keys earns a bonus chest in each column', () => {
    const { past } = SEASONS;
    assert.equal(bonusEarned(past, 99), 0);
    assert.equal(bonusEarned(past, 165), 2);
    const state = season({ keys: 165, premium: true, bonusClaimed: { free: 1, premium: 0 } });
    const data = seasonChestsData(past, state);
    assert.equal(data.next_level, '');
    assert.equal(data.unclaimed_repeatable_count, '1');
    assert.equal(data.unclaimed_premium_repeatable_count, '2');
    assert.deepEqual(data.next_chest_requirements, {
        current_progress: '5',
        next_chest_progress: '30',
        keys_needed: '25',
        diamonds: '50',
    });
});

test('the next chest counts within its level, and the keys missing to it have a price', () => {
    const { current } = SEASONS;
    assert.deepEqual(nextChest(current, season({ keys: 42 })), {
        next_level: '3',
        next_chest_requirements: { current_progress: '17', next_chest_progress: '20', keys_needed: '3', diamonds: '6' },
    });
    assert.equal(nextChest(current, season({ keys: 3 })).next_chest_requirements.current_progress, '3');
});

test('the shortest and the longest seasons keep their bonus row last', () => {
    for (const definition of [SEASONS.short, SEASONS.long]) {
        const chests = chestsOf(definition, season(), 'free');
        assert.ok(chests.length === 2 || chests.length === 31);
        assert.deepEqual(chests.map(({ is_chest_repeatable: bonus }) => bonus).lastIndexOf(true), chests.length - 1);
        assert.equal(chests.filter(({ is_chest_repeatable: bonus }) => bonus).length, 1);
    }
});

test("the day's quests move on with the game's own requests: a won duel, a judged look, the popularity, a saved look", async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const scores = async () =>
        Object.fromEntries((await ask('battlepass/daily/quests')).daily_quests.map(({ id, progress }) => [id, progress.score]));
    assert.deepEqual(await scores(), { 400001: '0', 400014: '0', 400021: '0', 400013: '0', 400026: '0', 400023: '0' });

    const duel = await ask('arena/get/challenge');
    await ask('popularity/get/details');
    await ask('wardrobe/lady/save', { clothes: '[]' });
    const judging = await ask('beautypageant/search/duels/judge');
    const judged = await ask('beautypageant/choose/duel/winner', {
        duel_id: judging.duel.duel_id,
        winner_id: judging.first_lady.data.lady.id,
    });
    assert.equal(judged.status, '1');
    const after = await scores();
    const won = duel.won > 0 ? '1' : '0';
    assert.deepEqual([after[400001], after[400014], after[400013], after[400023]], [won, '1', '1', '1']);
});

test("the keys that a duel and a judging pay count for the day's chests and the season, as the tasks say", async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const keys = async () => Number((await ask('battlepass/daily/quests')).total_progress.score);
    const seasonKeys = async () => Number((await ask('battlepass/season/data')).lady_progress);
    const [day, season] = [await keys(), await seasonKeys()];
    const { keys_reward: each } = await ask('battlepass/daily/quests');

    const duel = await ask('arena/get/challenge');
    if (duel.won > 0) assert.equal(String(duel.reward.battlepass_keys), each.arena_won);
    const judging = await ask('beautypageant/search/duels/judge');
    const judged = await ask('beautypageant/choose/duel/winner', {
        duel_id: judging.duel.duel_id,
        winner_id: judging.first_lady.data.lady.id,
    });
    assert.equal(judged.report.judge_reward[3].amount, each.pageant_judge);
    const paid = duel.reward.battlepass_keys + Number(each.pageant_judge);
    assert.equal(await keys(), day + paid);
    assert.equal(await seasonKeys(), season + paid);
});
