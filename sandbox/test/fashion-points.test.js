import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

const token = 'sandbox-token';

async function begin(context, ...presets) {
    const sandbox = await startSandbox(context);
    for (const name of presets) assert.deepEqual(await sandbox.control('preset', { name }), {}, name);
    const call = async (route, fields = {}) => (await sandbox.post(route, { token, ...fields })).json();
    const total = async () => Number((await call('player/get/stats')).fashion_points);
    return { call, total, origin: sandbox.origin };
}

// The header's total is the server's: what a prize adds on the screen must be in the next answer too.
test('a piece won at the lucky cards, in a dice cave or at the claw counts its fashion points into her total', async (context) => {
    const cards = await begin(context);
    const before = await cards.total();
    const pick = await cards.call('luckycards/open/deck', { id: '1', card: '1' });
    const [won] = pick.rewards.filter(({ awarded }) => awarded);
    assert.equal(won.type, '1');
    const points = Number(won.item.fashion_points);
    assert.ok(points > 0);
    assert.equal(Number(pick.lady_stats.fashion_points), before + points);
    assert.equal(await cards.total(), before + points);

    const dice = await begin(context, 'diceAtCave');
    const start = await dice.total();
    const roll = { is_lucky: '0', roll_value: '0' };
    await dice.call('event/dice2/roll/dice', roll);
    await dice.call('event/dice2/enter/cave', { square_index: '6' });
    const chest = (await dice.call('event/dice2/roll/dice', roll)).rewards[0].item;
    assert.equal(await dice.total(), start + Number(chest.fashion_points));

    const claw = await begin(context, 'slotRich');
    const first = await claw.total();
    const box = (await claw.call('event/slot/get/machine', { machine: '1' }));
    const play = await claw.call('event/slot/buy/machine/reward', { machine: '1' });
    const piece = box.rewards.find(({ id }) => Number(id) === play.item.id);
    assert.ok(play.final_reward, 'the last win gives the final reward too');
    assert.equal(await claw.total(), first + Number(piece.fashion_points) + Number(box.final_reward.rewards[0].fashion_points));
});

// The map's squares give hearts of their own as well as pieces; the client shows her the server's total after each.
test("every heart that the map's squares give, a square's own or a piece's, counts into her total", async (context) => {
    const map = await begin(context);
    const query = `mutation MapsOpenSquare($eventId: Int, $zoneId: Int, $positionX: Int, $positionY: Int) {
        maps { OpenGridBoxMutation(eventId: $eventId, zoneId: $zoneId, positionX: $positionX, positionY: $positionY) {
            status rewards { type amount item { fashion_points } } final_rewards { type amount item { fashion_points } }
        } } }`;
    const open = async (positionX, positionY) => {
        const variables = { eventId: 7, zoneId: 71, positionX, positionY };
        const headers = { 'Content-Type': 'application/json', Authorization: `Bearer map-${token}` };
        const body = JSON.stringify({ query, variables, operationName: 'MapsOpenSquare' });
        const answer = await (await fetch(`${map.origin}/graphql`, { method: 'POST', headers, body })).json();
        return answer.data.maps.OpenGridBoxMutation;
    };
    const heartsOf = ({ type, amount, item }) => (item ? Number(item.fashion_points) : type === 18 ? amount : 0);
    const before = await map.total();
    let given = 0;
    let squareHearts = 0;
    for (let x = 0; x < 3; x++) {
        for (let y = 0; y < 3; y++) {
            const opened = await open(x, y);
            assert.equal(opened.status, '1');
            for (const found of [...(opened.rewards ?? []), ...(opened.final_rewards ?? [])]) {
                given += heartsOf(found);
                if (found.type === 18) squareHearts += found.amount;
            }
        }
    }
    assert.ok(squareHearts > 0, 'some square gives hearts of its own');
    assert.equal(await map.total(), before + given);
});
