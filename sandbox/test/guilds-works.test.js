import assert from 'node:assert/strict';
import { once } from 'node:events';
import { test } from 'node:test';
import { io } from 'socket.io-client';
import { startSandbox } from './sandbox.js';

const asker = (sandbox) => async (route, fields = {}) =>
    (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

test("a club's last duel is a chain of rounds in which the winner of a round stays for the next", async (context) => {
    const ask = asker(await startSandbox(context));
    const { status, duel } = await ask('guilds/get/last/duel', { guild_id: '1' });
    assert.equal(status, '1');
    const { rounds, attackers, defenders } = duel.data;
    assert.ok(rounds.length > 2);
    for (const [i, round] of rounds.entries()) {
        assert.ok(attackers[round.a] && defenders[round.d], `round ${i + 1} names its members`);
        assert.equal(Object.keys(round.s).length, 6);
        assert.equal(round.c.at(-1).who, 'ad');
        const next = rounds[i + 1];
        if (next && round.winner === '1') assert.equal(next.a, round.a);
        if (next && round.winner === '2') assert.equal(next.d, round.d);
    }
    assert.equal((await ask('guilds/get/last/duel', { guild_id: '1', duel_id: 'nothing' })).status, '0');
});

test('a challenge is paid from the treasury for an offered hour, and the club that offers none cannot be challenged', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const found = await ask('guilds/search/by/prestige', { type: 'equal' });
    assert.ok(Array.isArray(found.duel_hours) && found.duel_price_dollars > 0);
    const before = (await sandbox.control('player')).clubWorks.treasury.dollars;
    assert.equal((await ask('guilds/challenge', { guild_id: found.guild.id, hour: '4' })).status, '0');
    assert.equal((await ask('guilds/challenge', { guild_id: found.guild.id, hour: String(found.duel_hours[0]) })).status, '1');
    const works = (await sandbox.control('player')).clubWorks;
    assert.equal(works.treasury.dollars, before - found.duel_price_dollars);
    assert.equal((await ask('guilds/join/duel', { duel_id: works.attack.id })).status, '1');
    assert.equal((await ask('guilds/join/duel', { duel_id: works.attack.id })).status, '0');

    const closed = await ask('guilds/search/by/name', { name: 'Petite' });
    assert.ok(!Array.isArray(closed.duel_hours));
});

test('a stat rises one step for its price until its top, where it has no price', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const info = await ask('guilds/increase/stats/info');
    assert.equal(info.boost_beauty.final_price, null);
    assert.equal(info.boost_loyalty.final_price.dollars, '100000');
    assert.equal((await ask('guilds/increase/stat', { property: 'boost_loyalty' })).status, '1');
    const club = await ask('guilds/get/data');
    assert.equal(String(club.boost_loyalty), '50');
    assert.equal(Number(club.dollars), 250000 - 100000, 'the club record shows the treasury that paid');
    assert.equal((await ask('guilds/increase/stats/info')).boost_loyalty.final_price, false);
    assert.equal((await ask('guilds/increase/stat', { property: 'boost_loyalty' })).status, '0');
});

test('a talent runs alone, and the album takes one photo of her lady until her rest is over', async (context) => {
    const sandbox = await startSandbox(context);
    const ask = asker(sandbox);
    const list = await ask('guildstalents/get/talents');
    assert.equal(list.active_talent, false);
    assert.equal(list.talents.find(({ talent }) => talent === '2').status, '2');
    const activated = await ask('guildstalents/activate/talent', { talent_id: '1' });
    assert.equal(activated.activated_talent_data.status, '1');
    assert.equal((await ask('guildstalents/activate/talent', { talent_id: '3' })).status, '0');
    assert.equal((await ask('guildstalents/get/talents')).active_talent.talent, '1');

    assert.equal((await ask('fashionshow/join/show')).status, '1');
    assert.equal((await ask('fashionshow/join/show')).status, '0');
    const album = await ask('fashionshow/get/info');
    assert.equal(album.member_list['2001'].positions.length, 1);
    assert.ok(album.lady_cooldown_time_left > 0);
});

test("the town's duel of Velvet Rose still plays when she has founded a club of her own", async (context) => {
    const sandbox = await startSandbox(context);
    await sandbox.control('preset', { name: 'clubless' });
    const ask = asker(sandbox);
    assert.equal((await ask('guilds/create', { name: 'Pearl Parlour', price: 'credits' })).status, '1');
    const client = io(sandbox.origin, { path: '/socket.io/', transports: ['websocket'], forceNew: true });
    context.after(() => client.close());
    await once(client, 'connect');
    assert.equal((await sandbox.control('advance', { seconds: 600 })).error, undefined);
});
