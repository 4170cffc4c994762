import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const signedIn = async (context) => {
    const sandbox = await startSandbox(context);
    const ask = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    return { ...sandbox, ask };
};

test('her own feed pages in tens, takes her new comments first and forgets those she deletes', async (context) => {
    const { ask } = await signedIn(context);
    assert.equal(await ask('player/get/profile/comments/pages/count', { id: '1001' }), 4);
    const posted = await ask('player/add/profile/comment', { id: '1001', comment: '<b>me</b> & you' });
    assert.equal(posted.status, '1');
    const [first] = (await ask('player/get/profile/comments', { id: '1001', page: '1' })).comments;
    assert.equal(first.id, posted.id);
    assert.equal(first.comment, '&lt;b&gt;me&lt;/b&gt; &amp; you', 'what she wrote comes entity-encoded');
    assert.equal((await ask('player/add/profile/comment', { id: '1001', comment: '  ' })).status, '0');

    const third = (await ask('player/get/profile/comments', { id: '1001', page: '4' })).comments;
    assert.equal(third.length, 3);
    await ask('player/delete/multiple/profile/comments', { id: '1001', comments_ids: `${posted.id},${third[0].id},` });
    assert.equal((await ask('player/get/profile/comments', { id: '1001', page: '4' })).comments.length, 1);
    const elsewhere = await ask('player/delete/multiple/profile/comments', { id: '1133', comments_ids: '1,' });
    assert.equal(elsewhere.status, '0', 'she deletes only on her own profile');
});

test('a background is bought once, at her level, and saved only when she owns it', async (context) => {
    const { ask } = await signedIn(context);
    const list = await ask('backgrounds/get');
    assert.deepEqual(
        list.filter((each) => 'unlocked' in each).map(({ id }) => id),
        ['1', '2'],
    );
    assert.equal((await ask('backgrounds/set', { id: '5', horizontal_position: '0.5' })).status, '0');
    assert.equal((await ask('backgrounds/unlock', { id: '6' })).status, '0', 'level 30 is out of her reach');
    assert.equal((await ask('backgrounds/unlock', { id: '5' })).status, '1');
    assert.equal((await ask('backgrounds/unlock', { id: '5' })).status, '0');
    assert.equal((await ask('backgrounds/set', { id: '5', horizontal_position: '1.5' })).status, '0');
    assert.equal((await ask('backgrounds/set', { id: '5', horizontal_position: '0.12' })).status, '1');
    const own = await ask('player/get/profile/by/lady/id', { lady_id: '2001' });
    const saved = { background_id: '5', url: 'img/gallery/backgrounds/5.jpg', horizontal_position: '0.12' };
    assert.deepEqual(own.background, saved);
});

test('a vote cools down, and an ignored lady cannot be voted for', async (context) => {
    const { ask } = await signedIn(context);
    const podium = async (ladyId) => (await ask('player/get/profile/by/lady/id', { lady_id: ladyId })).podium;
    assert.equal((await podium('2127')).isAvailableVoting.status, '0');
    assert.equal((await podium('2133')).isAvailableVoting, undefined);
    assert.equal((await ask('contest/podium/vote', { lady_id: '2133', rating: '4' })).status, '1');
    assert.equal((await podium('2101')).isAvailableVoting.time_left, '600');
    assert.equal((await ask('contest/podium/vote', { lady_id: '2101', rating: '4' })).status, '0');
});

test('the reasons leave out none, and a report names a reason that exists', async (context) => {
    const { ask } = await signedIn(context);
    const { reasons } = await ask('abuse/get/reasons');
    assert.ok(reasons.some(({ value }) => value === '0'), 'the client is the one to leave "0" out');
    assert.equal((await ask('player/report/profile/abuse', { player_id: '1104', 'abuses[9]': '8' })).status, '1');
    assert.equal((await ask('player/report/profile/abuse', { player_id: '1104', 'abuses[9]': '0' })).status, '0');
    assert.equal((await ask('player/report/profile/comment', { comment_id: '3', abuse_reason: '4' })).status, '1');
    assert.equal((await ask('player/report/profile/comment', { comment_id: '3', abuse_reason: '4' })).status, '0');
});

test('a lady of the town shows her own pets and cars', async (context) => {
    const { ask } = await signedIn(context);
    const { pets } = await ask('pets/get/info', { lady_id: '2105' });
    assert.deepEqual(Object.values(pets).map(({ name }) => name), ['Marmalade', 'Truffle', 'Mochi']);
    assert.equal(Object.keys(await ask('cars/get/list', { lady_id: '2104' })).length, 0);
    assert.equal(Object.keys(await ask('cars/get/list', { lady_id: '2105' })).length, 3);
});
