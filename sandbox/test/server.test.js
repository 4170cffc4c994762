import assert from 'node:assert/strict';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import sharp from 'sharp';
import { io } from 'socket.io-client';
import { startSandbox } from './sandbox.js';

test('the server information leads to the texts and the pictures', async (context) => {
    const sandbox = await startSandbox(context);
    const info = await (await sandbox.post('game/get/assets/info&gameserver=bg')).json();
    assert.equal(info.version, 'bg');

    const texts = await (await fetch(`${info.assets_url}translation_manifests/translations_de.json?v=1`)).json();
    assert.equal(texts.login_old_version_btn_update, 'Update');

    for (const [extension, format, pages] of [['png', 'png'], ['jpg', 'jpeg'], ['webp', 'webp', 8]]) {
        const response = await fetch(`${info.assets_url}/img//layout/sparkle.${extension}`);
        const found = await sharp(await response.arrayBuffer()).metadata();
        assert.deepEqual([found.format, found.pages], [format, pages]);
    }
    // A pet's fur of a colour that the palette lacks, as a mangled answer may ask for, is no picture.
    assert.equal((await fetch(`${info.assets_url}img/pets/fur-c-1.png`)).status, 404);
    assert.equal((await fetch(`${info.assets_url}img/pets/fur-c3.png`)).status, 200);
    // Nor is a hero's portrait of an index that names no hero.
    for (const [path, status] of [['hero-outfit--1', 404], ['hero-avatar-4', 404], ['hero-avatar-x', 404], ['hero-outfit-3', 200]])
        assert.equal((await fetch(`${info.assets_url}img/mobile/events/17/${path}.png`)).status, status, path);
});

test('a wrong token is a 403, and an unknown route a 404 that is noted with its fields', async (context) => {
    const sandbox = await startSandbox(context);
    assert.equal((await sandbox.post('socket/get/connectiondata', { token: 'stale' })).status, 403);
    const fields = { 'clothes[0][id]': '4', 'ids[0]=': '5', 'colors[90210]': '6' };
    assert.equal((await sandbox.post('no/such/route', fields)).status, 404);
    const [entry] = await sandbox.control('requests', { since: 1 });
    assert.match(entry.problem, /no\/such\/route/);
    assert.deepEqual(entry.fields, fields);
});

test('the journal cuts an answer short between characters, never through an emoji', async (context) => {
    const sandbox = await startSandbox(context);
    // The emoji's first half is the last character that the excerpt keeps.
    const answer = JSON.stringify({ status: '1', name: `${'a'.repeat(277)}👗` });
    await sandbox.control('script', { route: 'player/get/stats', answer });
    await sandbox.post('player/get/stats');
    const [entry] = await sandbox.control('requests');
    assert.ok(entry.answer.isWellFormed());
    assert.ok(answer.startsWith(entry.answer.slice(0, -1)));
});

test('a delayed answer is held until the clock has moved', async (context) => {
    const sandbox = await startSandbox(context);
    await sandbox.control('script', { route: 'game/*', delay: 5 });
    const pending = sandbox.post('game/get/assets/info');
    while ((await sandbox.control('advance')).held.length === 0);
    assert.equal((await sandbox.control('advance', { seconds: 4 })).held.length, 1);
    await sandbox.control('advance', { seconds: 1 });
    assert.equal((await (await pending).json()).server_time, '1005');
});

test('the player is still there after a restart', async (context) => {
    const folder = mkdtempSync(join(tmpdir(), 'sandbox-'));
    context.after(() => rmSync(folder, { recursive: true }));
    const state = `--state=${folder}/state.json`;
    await (await startSandbox(context, state)).control('preset', { name: 'broke' });
    const player = await (await startSandbox(context, state)).control('player');
    assert.deepEqual([player.level, player.dollars], [25, 0]);
});

test('events reach the socket that they are meant for', async (context) => {
    const sandbox = await startSandbox(context);
    for (const [channel, path] of [['game', '/socket.io/'], ['chat', '/chat/socket.io/']]) {
        const client = io(sandbox.origin, { path, transports: ['websocket'], forceNew: true });
        context.after(() => client.close());
        await once(client, 'connect');
        const received = once(client, 'news');
        await sandbox.control('emit', { channel, event: 'news', data: { channel } });
        assert.deepEqual(await received, [{ channel }]);
    }
});

test('the chat opens with the credentials of the sign-in and with those asked for again later', { timeout: 10000 }, async (context) => {
    const sandbox = await startSandbox(context);
    const signIn = await (await sandbox.post('player/login/by/fb', { access_token: 'sandbox' })).json();
    const renewed = await (await sandbox.post('chat/get/token', { token: 'sandbox-token' })).json();
    const ladyId = String((await sandbox.control('player')).ladyId);
    for (const { timestamp, hash } of [signIn.chat_token, renewed]) {
        const token = JSON.stringify({ timestamp, ladyId, hash });
        const client = io(sandbox.origin, {
            path: '/chat/socket.io/',
            transports: ['websocket'],
            forceNew: true,
            query: { project: 'vl', token },
        });
        context.after(() => client.close());
        await once(client, 'Request.Auth');
        const authenticated = once(client, 'Auth.Success');
        client.emit('Auth', { key: 'chat-key' });
        await authenticated;
    }
});
