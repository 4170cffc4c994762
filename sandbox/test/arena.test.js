import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const asker = (sandbox) => async (route, fields = {}) =>
    (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

test('a duel spends a point of energy, names a lady of the town and pays what it says, until the energy is gone', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const duel = await ask('arena/get/challenge');
    assert.equal(duel.status, '1');
    assert.equal(duel.rounds.length, 3);
    assert.ok(duel.rounds.every(({ stats }) => stats.length === 3));
    assert.equal(duel.won, Math.sign(duel.rounds.reduce((sum, { result }) => sum + result, 0)));
    assert.equal(duel.lady_stats.energy_arena.lady_energy, '19');
    assert.equal(duel.victim_info.lady.name, duel.victim_name);
    assert.ok(!(duel.reward.emeralds && duel.reward.emerald_dust), 'dust only without emeralds');

    await sandbox.control('preset', { name: 'tired' });
    const tired = await ask('arena/get/challenge');
    assert.equal(tired.status, '2');
    assert.equal((await sandbox.control('player')).energy.arena.points, 0);
});

test('dust that passes a full bar makes an emerald for each ten and keeps the rest', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const before = await sandbox.control('player', { emeraldDust: 9 });
    let [dust, emeralds, carried] = [before.emeraldDust, before.emeralds, 0];
    for (let duel = 0; duel < 20; duel += 1) {
        const { reward, lady_stats: stats } = await ask('arena/get/challenge');
        const reached = dust + Number(reward.emerald_dust);
        const made = Math.floor(reached / 10);
        if (made && reached % 10) carried += 1;
        assert.equal(Number(stats.emerald_dust), reached % 10, `dust ${dust} + ${reward.emerald_dust}`);
        assert.equal(Number(stats.emeralds), emeralds + Number(reward.emeralds) + made);
        [dust, emeralds] = [Number(stats.emerald_dust), Number(stats.emeralds)];
    }
    assert.ok(carried > 0, 'no win passed the bar with dust to spare');
});

test('the first play keeps her short of level 3 until the duels that lead her there, her plate showing her level', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    await sandbox.control('reset', { player: 'fresh' });
    await sandbox.control('preset', { name: 'atArena' });
    await sandbox.control('player', { level: 2, experience: 190 });
    const first = await ask('arena/get/challenge');
    assert.equal(first.won, 1);
    const { level, experience } = await sandbox.control('player');
    assert.deepEqual([level, experience], [2, 199], 'her first win stops a point short of level 3');

    await sandbox.control('preset', { name: 'atLevelThree' });
    const answer = await ask('arena/get/challenge');
    assert.equal(answer.lady_stats.level, '3');
    assert.equal(answer.attacker_info.lady.level, '3', 'her plate shows the level that the duel brought her to');
});

test('the duels that spend her first energy after level 3 are close ones, against ladies of about her strength', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    await sandbox.control('reset', { player: 'fresh' });
    await sandbox.control('preset', { name: 'atSpendEnergy' });
    for (let duel = 0; duel < 2; duel += 1) {
        const { rounds } = await ask('arena/get/challenge');
        for (const { attacker, victim } of rounds.flatMap(({ stats }) => stats))
            assert.ok(attacker - victim >= -2 && attacker - victim <= 4, `hers ${attacker} against ${victim}`);
    }
});

test('a training pays its price, a stale fashion-points price is refused, and a reset gives every point back', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const before = await ask('popularity/get/details');
    assert.equal((await ask('popularity/trainFp', { type: 'style', fp: '1' })).status, '0');
    assert.equal((await ask('popularity/trainFp', { type: 'style', fp: before.style.prices.fp })).status, '1');
    assert.equal((await ask('popularity/train', { type: 'loyalty' })).status, '0');
    const after = await ask('popularity/get/details');
    assert.equal(Number(after.style.stats_all), Number(before.style.stats_all) + 1);
    assert.equal(Number(after.fp), Number(before.fp) - Number(before.style.prices.fp));

    assert.equal((await ask('popularity/reset/fashion_points')).status, '1');
    const reset = await ask('popularity/get/details');
    assert.ok(Object.values(reset).every((stat) => !stat.stats || stat.stats.fashion.value === '0'));
    assert.ok(Number(reset.fp) > Number(before.fp));
    assert.equal((await ask('popularity/reset/fashion_points')).status, '0', 'nothing left to reset');
});

test('a booster that runs raises its stat in the duels, as long as it runs', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const styleOf = (duel) => duel.rounds.flatMap(({ stats }) => stats).find(({ stat }) => stat === 'style').attacker;
    const before = styleOf(await ask('arena/get/challenge'));
    assert.equal((await ask('vipshop/buy/item', { id: '101' })).status, '1');
    assert.equal((await ask('items/consume', { item_id: '101' })).status, '1');
    assert.equal(styleOf(await ask('arena/get/challenge')), before + 5);
    await sandbox.control('advance', { seconds: 3601 });
    assert.equal(styleOf(await ask('arena/get/challenge')), before);
});

test("her pet's training raises the loyalty that the arena and her stats show, as the pets panel counts it", async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const loyaltyShown = async () => ({
        arena: Number((await ask('arena/duel')).total_popularity.loyalty),
        stats: Number((await ask('popularity/get/details')).loyalty.stats_all),
    });
    const before = await loyaltyShown();
    assert.equal(before.arena, before.stats);
    const { pets } = await sandbox.control('player');
    const pet = pets.find(({ loyalty, maxLoyalty }) => loyalty < maxLoyalty);
    assert.equal((await ask('pets/remove/train/cooldown')).status, '1');
    const trained = await ask('pets/train', { pet_id: String(pet.id) });
    assert.equal(trained.message, 'loyalty_trained', JSON.stringify(trained));
    assert.deepEqual(await loyaltyShown(), { arena: before.arena + 1, stats: before.stats + 1 });
});

test('a booster in effect raises the stat that the arena shows, as her duels count it', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const boosters = Object.values(await ask('vipshop/get/boosters'));
    const { id, booster: { stats } } = boosters.find(({ booster }) => !booster.stats.startsWith('loy'));
    const before = await ask('arena/duel');
    assert.equal((await ask('vipshop/buy/item', { id })).status, '1');
    assert.equal((await ask('items/consume', { item_id: id })).status, '1');
    const after = await ask('arena/duel');
    assert.ok(after.lady_boosters_info.some((each) => each.stats === stats));
    assert.ok(Number(after.total_popularity[stats]) > Number(before.total_popularity[stats]));
});
