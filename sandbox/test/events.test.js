import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

test('presets that each put her in the teleport zone go together, in either order', async (context) => {
    for (const order of [
        ['teleportAlmostDone', 'teleportBroke'],
        ['teleportBroke', 'teleportAlmostDone'],
    ]) {
        const sandbox = await startSandbox(context);
        for (const name of order) assert.deepEqual(await sandbox.control('preset', { name }), {}, name);
        const visit = await (await sandbox.post('event/teleport/get/zone', { token: 'sandbox-token' })).json();
        // In the first zone, with the last piece's square hinted and no free try.
        assert.equal(visit.selectedZone, 1, order.join(' then '));
        assert.equal(visit.timeToFreeTry, '1200', order.join(' then '));
        assert.equal(visit.revealedPositions.length, visit.openedPositions.length + 1, order.join(' then '));
    }
});
