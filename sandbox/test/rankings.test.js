import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const token = { token: 'sandbox-token' };

test('a league is paged without a gap or a lady twice, and she stands on the page of her rank', async (t) => {
    const sandbox = await startSandbox(t);
    const ask = async (route, fields) => (await sandbox.post(route, { ...token, ...fields })).json();
    const first = await ask('contest/league/get/lady/data', { leagueType: '1', isPreviousLeague: '0' });
    const pages = Number(first.totalRankingPagesNum);
    const rows = [...first.ladiesOnPage];
    for (let page = 2; page <= pages; page++)
        rows.push(...(await ask('contest/league/get/ranking/next', { leagueType: '1', page })).ladiesOnPage);
    assert.deepEqual(
        rows.map(({ rank }) => Number(rank)),
        rows.map((_, index) => index + 1),
    );
    assert.equal(new Set(rows.map(({ lady_id }) => lady_id)).size, rows.length);
    const own = rows.find(({ lady_id }) => lady_id === '2001');
    assert.deepEqual(own, first.ladyRankingStat);

    await sandbox.control('preset', { name: 'no-leagues' });
    const out = await ask('contest/league/get/lady/data', { leagueType: '2', isPreviousLeague: '0' });
    assert.equal(out.isInLeague, false);
    assert.equal(out.ladyRankingStat, false);
    assert.ok(out.ladiesOnPage.every(({ lady_id }) => lady_id !== '2001'));
});

test('a stage is claimed once, pays its reward and gives way to the next', async (t) => {
    const sandbox = await startSandbox(t);
    const ask = async (route, fields) => (await sandbox.post(route, { ...token, ...fields })).json();
    const list = await ask('achievements/get/list', { lady_id: '2001' });
    assert.deepEqual(Object.keys(list), ['main', 'items', 'limited', 'social']);
    const level = list.main.a1;
    assert.equal(level.current_achievement.status, '4');
    const { dollars } = await sandbox.control('player');

    const claim = await ask('achievements/get/reward', { id: level.quest_id });
    assert.equal(claim.status, '1');
    assert.deepEqual(claim.reward, { dollars: level.current_achievement.reward.amount });
    assert.equal(claim.achievement.current_stage, String(Number(level.current_stage) + 1));
    assert.equal((await sandbox.control('player')).dollars, dollars + Number(level.current_achievement.reward.amount));

    const again = await ask('achievements/get/reward', { id: level.quest_id });
    assert.equal(again.status, '0');
    const other = await ask('achievements/get/list', { lady_id: '2102' });
    assert.equal(other.status, '0');
});
