import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

// The home screen and the shop choose between the two lists the other way round, so that with both each would count
// down a sale of its own.
test('one super sale at a time: the first-purchase offer until she has paid, the special sale after', async (context) => {
    for (const [player, expected] of [
        ['fresh', { first_purchase: ['12'], special_sale: [] }],
        ['veteran', { first_purchase: [], special_sale: ['13'] }],
    ]) {
        const sandbox = await startSandbox(context, `--player=${player}`);
        const { deals } = await (await sandbox.post('vipshop/get/deals', { token: 'sandbox-token' })).json();
        const ids = (list) => deals[list].map(({ id }) => id);
        assert.deepEqual({ first_purchase: ids('first_purchase'), special_sale: ids('special_sale') }, expected, player);
    }
});
