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

test("the limited deck's free try lights its row until she has used it", async (context) => {
    const sandbox = await startSandbox(context);
    const deckTry = async () => {
        const badges = await (await sandbox.post('home/notifications/all', { token: 'sandbox-token' })).json();
        const entry = badges.events_notifications.find(({ type }) => type === 'lucky-cards');
        return entry.has_free_try;
    };
    assert.equal(await deckTry(), true);
    const pick = await (await sandbox.post('luckycards/open/deck', { token: 'sandbox-token', id: '101', card: '2' })).json();
    assert.equal(pick.status, '1');
    assert.equal(await deckTry(), false);
});

test("the dice boards' backgrounds have no light edge that would draw a line where two of them meet", async (context) => {
    const sharp = (await import('sharp')).default;
    const sandbox = await startSandbox(context);
    for (const name of ['board-background.jpg', 'cave-background.jpg']) {
        const answer = await fetch(`${sandbox.origin}/assets/img/mobile/events/11/${name}`);
        const { data, info } = await sharp(Buffer.from(await answer.arrayBuffer())).raw().toBuffer({ resolveWithObject: true });
        const row = (y) => {
            let sum = 0;
            for (let x = 0; x < info.width; x += 1) sum += data[(y * info.width + x) * info.channels];
            return sum / info.width;
        };
        for (const edge of [0, info.height - 1]) {
            const inner = row(edge === 0 ? 2 : info.height - 3);
            assert.ok(Math.abs(row(edge) - inner) < 12, `${name}: row ${edge} reads ${row(edge)} beside ${inner}`);
        }
    }
});
