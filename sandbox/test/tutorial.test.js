import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const asker = (sandbox) => async (route, fields = {}) =>
    (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

test("the first play goes from quest to quest by the game's own requests, and ends with the daily tasks", async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    const state = await ask('tutorial/get/active');
    const ids = Object.values(state.all_quests_data).map(({ id }) => id);
    assert.deepEqual(ids.slice(-2), ['200088', '200089']);
    assert.equal(state.current_quest.id, ids[0]);

    await sandbox.control('preset', { name: 'atDailyWheel' });
    assert.equal((await ask('player/get/stats')).active_tutorial, true);
    await ask('tutorial/action', { action_id: '95' });
    assert.equal((await ask('tutorial/get/active')).current_quest.id, '200088', 'only the current quest advances');
    assert.equal((await ask('services/wheel/spin')).status, '1');
    assert.equal((await ask('tutorial/get/active')).current_quest.id, '200089');
    await ask('tutorial/action', { action_id: '95' });
    assert.equal((await ask('tutorial/get/active')).current_quest, 'false');
    assert.equal((await ask('player/get/stats')).active_tutorial, false);
});

test('an introduction counts as seen once the client reports it or the game request that ends it is accepted', async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    const seen = async () => (await ask('player/get/stats')).feature_quests_completed;
    assert.equal((await seen()).gallery, false);
    await ask('tutorial/action', { action_id: '98' });
    assert.equal((await seen()).gallery, true);

    await ask('boyfriend/take', { id: '99' });
    assert.equal((await seen()).boyfriend_get, false, 'a refused request ends nothing');
    await ask('boyfriend/take', { id: '1' });
    await ask('boyfriend/action', { action: 'kiss' });
    assert.deepEqual([(await seen()).boyfriend_get, (await seen()).boyfriend_action], [true, false]);
    await ask('boyfriend/action', { action: 'call' });
    assert.equal((await seen()).boyfriend_action, true);
});

test("the pageant's quests count her judgings, and her first duel meets its opponent at once and is won by her return", async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    const current = async () => (await ask('tutorial/get/active')).current_quest;
    await sandbox.control('preset', { name: 'atPageant' });
    assert.deepEqual((await current()).progress, { score: '0' });

    for (const expected of ['1', '2']) {
        const pair = await ask('beautypageant/search/duels/judge');
        const winner = pair.first_lady.data.lady.id;
        await ask('beautypageant/choose/duel/winner', { duel_id: pair.duel.duel_id, winner_id: winner });
        if (expected === '1') assert.deepEqual((await current()).progress, { score: '1' });
    }
    assert.equal((await current()).id, '200058');

    const duel = await ask('beautypageant/compete', { is_tutorial_competing: 'true' });
    assert.ok(duel.second_lady, 'the opponent is there in the answer');
    assert.equal((await current()).id, '200059');
    const status = async () => (await ask('beautypageant/check/duel/status', { duel_id: duel.duel.duel_id })).duel;
    await sandbox.control('advance', { seconds: 10 });
    assert.equal((await status()).status, '2', 'her judges are not done while she is still on the stage');
    await ask('beautypageant/get/data');
    assert.deepEqual([(await status()).status, (await status()).claim], ['1', '0'], 'but are when she comes back');

    await sandbox.control('preset', { name: 'atPageantReward' });
    const { finished_duels: [won] } = await ask('beautypageant/get/log', { page: '1' });
    await ask('beautypageant/claim/reward', { duel_id: won.duel_id, complete_claim_action: 'true' });
    await ask('beautypageant/review/duel', { duel_id: won.duel_id });
    assert.equal((await current()).id, '200063', 'a review without the tutorial mark finishes nothing');
    await ask('beautypageant/review/duel', { duel_id: won.duel_id, complete_review_action: 'true' });
    assert.equal((await current()).id, '200065');
});

test('her stats chapter begins with the fashion points that its ten trainings cost', async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    await sandbox.control('preset', { name: 'atSalon' });
    const look = { 'appearance[0][type]': '5', 'appearance[0][num]': '1', 'appearance[0][color]': '14' };
    assert.equal((await ask('beautysalon/save', look)).status, '1');
    assert.equal((await ask('tutorial/get/active')).current_quest.id, '200067');
    for (const type of ['style', 'creativity', 'devotion', 'beauty', 'generosity']) {
        for (const fp of [20, 25]) assert.equal((await ask('popularity/trainFp', { type, fp })).status, '1', `${type} ${fp}`);
    }
    assert.equal((await ask('tutorial/get/active')).current_quest.id, '200072');
});

test('the duels that the first play has her fight up to level 3 are won', async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    await sandbox.control('preset', { name: 'atPopularity' });
    for (const type of ['style', 'creativity', 'devotion', 'beauty', 'generosity']) {
        for (const fp of [20, 25]) await ask('popularity/trainFp', { type, fp });
    }
    await sandbox.control('preset', { name: 'atLevelThree' });
    const answer = await ask('arena/get/challenge');
    assert.equal(answer.won, 1, 'not her first duel, and still won');
    assert.equal((await ask('player/get/stats')).level, '3');
    assert.equal((await ask('tutorial/get/active')).current_quest.id, '200081');
});

test("a new player started at the arena's chapter has the stats that the chapters before give, and wins her first duel", async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    await sandbox.control('preset', { name: 'atArena' });
    assert.equal((await ask('arena/get/challenge')).won, 1);
});

test('the starting currencies come with her first dress in the cart, after the guide has handed them out', async (context) => {
    const sandbox = await startSandbox(context, '--player=fresh');
    const ask = asker(sandbox);
    const purse = async () => {
        const { credits, emeralds } = await ask('player/get/stats');
        return [credits, emeralds].map(Number);
    };
    await sandbox.control('preset', { name: 'atBoutique' });
    await ask('tutorial/action', { action_id: '56' });
    assert.deepEqual(await purse(), [0, 0], 'the welcome gives nothing that the header could show early');

    await ask('outletmall/collection/unlock', { collectionId: '203', mallType: '4' });
    assert.deepEqual(await purse(), [0, 0], 'nor does the unlock, whose answer refreshes the header');
    const [dress] = (await ask('outletmall/collection/get/items', { collectionId: '203' })).items;
    const item = { mallType: String(dress.mallType), itemId: dress.id, itemColor: dress.color, itemCollectionId: '203' };
    const added = await ask('mallcart/item/add', item);
    assert.equal(added.status, '1');
    assert.deepEqual(await purse(), [100, 20]);
    await ask('mallcart/item/remove', item);
    await ask('mallcart/item/add', item);
    assert.deepEqual(await purse(), [100, 20], 'given once, to an empty purse');
});
