import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const asker = (sandbox) => async (route, fields = {}) =>
    (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

test('a club that she has just founded shows its own log and board, not those of the club she left', async (context) => {
    const ask = asker(await startSandbox(context));
    assert.ok((await ask('guilds/get/log')).length > 0);
    assert.ok(Object.keys(await ask('guilds/get/chat')).length > 0);
    assert.equal((await ask('guilds/leave')).status, '1');
    assert.equal((await ask('guilds/create', { name: 'Pearl Parlour', price: 'credits' })).status, '1');
    assert.deepEqual(await ask('guilds/get/log'), []);
    assert.deepEqual(await ask('guilds/get/chat'), {});
    await ask('guilds/write/chat/message', { message: 'Welcome!' });
    assert.deepEqual(Object.values(await ask('guilds/get/chat')).map(({ message }) => message), ['Welcome!']);
});
