import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

test('a planning moves on as its unlocked step is done, and a hired planner counts her time', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    await sandbox.control('preset', { name: 'planning-no-planner' });

    const first = await send('party/planning/get/data');
    assert.deepEqual([first.partyName, first.party.id, first.unlockedStepPosition, first.agentTimeLeft], ['wedding', '102', '1', '0']);
    const prices = await send('party/planning/get/agent/prices');
    assert.deepEqual(Object.keys(prices), ['1', '2', '3']);
    await sandbox.control('player', { emeralds: 200, diamonds: 0 });
    assert.equal((await send('party/planning/hire/agent', { plan: 3 })).status, '0', 'she lacks the emeralds');
    assert.equal((await send('party/planning/hire/agent', { plan: 1 })).status, '1');
    assert.equal((await send('party/planning/get/data')).agentTimeLeft, String(7 * 24 * 3600));

    const step = await send('party/planning/get/step/data', { step: 'date', type: 3 });
    assert.equal(step.completed, 'false');
    const offered = Object.values(step.data.validDate);
    assert.ok(offered.every((each) => Object.values(each).includes(true)), 'every day offered has a free hour');
    const [day, hours] = Object.entries(step.data.validDate).find(([, each]) => Object.values(each).includes(true));
    const booked = Object.entries(step.data.validDate).flatMap(([date, each]) =>
        Object.entries(each).filter(([, free]) => !free).map(([hour]) => [date, hour]))[0];
    assert.equal((await send('party/planning/date/save', { step: 'date', date: booked[0], hour: booked[1] })).status, '0');
    const free = Object.keys(hours).find((hour) => hours[hour]);
    assert.equal((await send('party/planning/date/save', { step: 'date', date: day, hour: free })).status, '1');
    assert.equal((await send('party/planning/get/data')).unlockedStepPosition, '2');
    const saved = await send('party/planning/get/step/data', { step: 'date', type: 3 });
    assert.deepEqual([saved.completed, saved.data.date, saved.data.price], ['true', `${day} ${free}`, '25']);
    assert.equal((await send('party/planning/date/save', { step: 'date', date: day, hour: free })).status, '0', 'a change costs diamonds');
    await sandbox.control('player', { diamonds: 30 });
    assert.equal((await send('party/planning/date/save', { step: 'date', date: day, hour: free })).status, '1');
    assert.equal((await sandbox.control('player')).diamonds, 5);
    assert.equal((await send('party/planning/get/data')).unlockedStepPosition, '2', 'a step done again unlocks nothing');
});

test('the card and the car complete their steps, and a car is bought only in its own colours', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    await sandbox.control('preset', { name: 'planning-car' });

    const card = await send('party/planning/get/step/data', { step: 'invitations', type: 3 });
    assert.deepEqual([card.data.title, card.data.content], [false, false]);
    assert.equal((await send('party/planning/invitations/save', { step: 'invitations', title: 'Us', content: 'Come!', background: 9 })).status, '0');
    assert.equal((await send('party/planning/invitations/save', { step: 'invitations', title: 'Us', content: 'Come!', background: 2 })).status, '2');

    const { cars } = (await send('party/planning/get/step/data', { step: 'car', type: 3 })).data;
    assert.equal(cars[0].body_pattern, 'img/cars/roadster-c$color.png');
    assert.equal((await send('party/planning/car/buy', { step: 'car', car_id: 31, color: 1 })).status, '0');
    await sandbox.control('player', { emeralds: 300 });
    assert.equal((await send('party/planning/car/buy', { step: 'car', car_id: 31, color: 5 })).status, '2');
    assert.equal((await sandbox.control('player')).emeralds, 180);
    assert.equal((await send('party/planning/get/data')).unlockedStepPosition, '12');
    assert.equal((await send('party/planning/get/step/data', { step: 'nostep', type: 3 })).status, '0');
});

test('every number that a spin lights on the food board can be taken before the next spin', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    await sandbox.control('preset', { name: 'planning-food' });
    await sandbox.control('preset', { name: 'food-line' });

    // The preset's spin lights the last cell of the first row and the four cells of the second before it.
    assert.equal((await send('party/planning/food/new/spin', { type: 1, step: 'food' })).status, '1');
    const mark = async (row, column) => (await send('party/planning/food/mark/number', { step: 'food', row, column })).status;
    assert.equal(await mark(1, 0), '1');
    assert.equal(await mark(1, 1), '1');
    assert.equal(await mark(1, 0), '0', 'a collected number');
    const { data } = await send('party/planning/get/step/data', { step: 'food' });
    assert.equal(data.game.spin_active, false, 'lit numbers still wait');
});

test('a hall priced in both gems never costs more to complete with diamonds than to pay in diamonds', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    await sandbox.control('preset', { name: 'planning-place' });

    // Missing emeralds are made up one diamond each: with none at all, the emerald price is paid whole in diamonds.
    const { data } = await send('party/planning/get/step/data', { step: 'place', type: 3 });
    const both = Object.values(data.placePrices).filter((offer) => offer.prices?.['2'] && offer.prices?.['3']);
    assert.ok(both.length > 0, 'some hall is offered for either gem');
    for (const { prices, 'cross-prices': old } of both) {
        assert.ok(Number(prices['3']) >= Number(prices['2']), `${prices['2']} emeralds against ${prices['3']} diamonds`);
        if (old) assert.ok(Number(old['3']) >= Number(old['2']));
    }
});
