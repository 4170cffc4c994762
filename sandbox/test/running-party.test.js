import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

test('a running party answers each role, pages its guests, lets only the host kick and keeps a bonus to its cooldown', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    const roles = {};
    for (const id of [103, 501, 503, 504]) roles[id] = (await send('party/main/data', { party_id: id })).lady_role;
    assert.deepEqual(roles, { 103: '1', 501: '2', 503: '3', 504: '4' });
    assert.equal((await send('party/chat/getChatMessages', { party_id: 503, last_id: 0 })).status, '0', 'a viewer reads no chat');
    // She is among the guests of a party that she is at, and not among those of one that she only watches.
    const { ladyId } = await sandbox.control('player');
    const listsHer = async (id) => (await send('party/get/guests', { party_id: id, offset: 0 })).guests.some(({ lady_id }) => lady_id === String(ladyId));
    assert.deepEqual({ 501: await listsHer(501), 503: await listsHer(503), 504: await listsHer(504) }, { 501: true, 503: false, 504: true });

    const first = await send('party/get/guests', { party_id: 502, offset: 0 });
    const second = await send('party/get/guests', { party_id: 502, offset: 50 });
    assert.equal(first.guests.length, 50);
    assert.equal(first.count.all, String(50 + second.guests.length));
    assert.ok(Number(first.count.all) > 50);

    const guest = (await send('party/get/guests', { party_id: 103, offset: 0 })).guests[1];
    assert.equal((await send('party/guests/kick', { party_id: 501, lady_id: guest.lady_id })).status, '0');
    assert.equal((await send('party/guests/kick', { party_id: 103, lady_id: guest.lady_id })).status, '1');
    const left = (await send('party/get/guests', { party_id: 103, offset: 0 })).guests;
    assert.ok(!left.some(({ lady_id }) => lady_id === guest.lady_id));

    // The dance's bonus is a popularity booster, pictured and named as in her things, and hers once taken.
    const { bonus } = await send('party/bonus/take', { party_id: 501 });
    assert.deepEqual(bonus, { type: '1', count: '2', item: { id: '204', name: 'Beauty Perfume', thumb: 'img/thumbs/items/item-204.png' } });
    assert.equal((await sandbox.control('player')).boosters[204].owned, 2);
    const again = await send('party/bonus/take', { party_id: 501 });
    assert.equal(again.status, '0');
    const schedule = await send('party/get/schedule', { party_id: 501, last_id: 0 });
    assert.equal(schedule.program_can_take_bonus, 'False');
    assert.ok(Number(schedule.program_bonus_cooldown) > 0);
});

test('a wedding contest takes photos of her gallery while it is open, then votes, then names its winners', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    assert.equal((await send('party/main/data', { party_id: 504 })).photo_contest_status, '1');
    assert.equal((await send('party/photo/save', { party_id: 504, image: '../../etc/passwd' })).status, '0');
    const { gallery } = await sandbox.control('player');
    const file = `photo-${gallery.photos[0].id}.jpg`;
    assert.equal((await send('party/photo/save', { party_id: 504, image: file })).status, '1');
    assert.equal((await send('party/main/data', { party_id: 504 })).lady_photo.photo, file);

    await sandbox.control('advance', { seconds: 10 * 60 });
    assert.equal((await send('party/main/data', { party_id: 504 })).photo_contest_status, '2');
    assert.equal((await send('party/photo/save', { party_id: 504, image: file })).status, '0');
    await sandbox.control('advance', { seconds: 10 * 60 });
    const finished = await send('party/main/data', { party_id: 504 });
    assert.equal(finished.photo_contest_status, '3');
    assert.equal(finished.winners.length, 5);
});

test('taking a mission reward pays every amount its card shows, hearts and experience too', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const take = async (partyId) => {
        const { completed_missions: [mission] } = await send('party/get/quests', { party_id: partyId });
        assert.equal((await send('party/quests/take/reward', { party_id: partyId, quest_id: mission.quest_data_id })).status, '1');
        return mission.reward;
    };

    const before = await sandbox.control('player');
    assert.deepEqual(await take(501), { dollars: '100', fp: '20' });
    assert.deepEqual(await take(502), { emeralds: '5', exp: '40' });
    const after = await sandbox.control('player');
    assert.equal(after.dollars - before.dollars, 100);
    assert.equal(after.fashionPoints - before.fashionPoints, 20);
    assert.equal(after.emeralds - before.emeralds, 5);
    assert.equal(after.experience - before.experience, 40);
});

test('her own birthday wishes her a happy birthday and offers her no bonus while her guests toast her', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    const birthday = await send('party/get/schedule', { party_id: 103, last_id: 0 });
    assert.equal(birthday.program, '3');
    assert.equal(birthday.program_can_take_bonus, 'False', 'the toast is the guests’ to give');
    const toasts = Object.values(birthday.log_messages).filter(({ message }) => message.toast).map(({ message }) => message.toast);
    assert.deepEqual(toasts, ['Happy birthday, Vivienne! Here is to many more.']);
    const chat = Object.values(await send('party/chat/getChatMessages', { party_id: 103, last_id: 0 })).map(({ message }) => message);
    assert.ok(chat.includes('Cheers to the birthday girl') && !chat.includes('Cheers to the happy couple'));

    const wedding = await send('party/get/schedule', { party_id: 502, last_id: 0 });
    const weddingToasts = Object.values(wedding.log_messages).filter(({ message }) => message.toast);
    assert.equal(weddingToasts[0].message.toast, 'To love, laughter and happily ever after!');
    assert.equal((await send('party/get/schedule', { party_id: 501, last_id: 0 })).program_can_take_bonus, 'True');
});

test('a new mission begins only once the one in progress is reached, and her share of it waits to be taken', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    await send('party/main/data', { party_id: 501 });
    const before = (await send('party/get/quests', { party_id: 501 })).active_mission;
    await sandbox.control('advance', { seconds: 85 });
    const reached = (await send('party/get/quests', { party_id: 501 })).active_mission;
    assert.equal(reached.quest_data_id, before.quest_data_id);
    assert.equal(reached.score, reached.required);
    await sandbox.control('advance', { seconds: 10 });
    const { active_mission: next, completed_missions: completed } = await send('party/get/quests', { party_id: 501 });
    assert.equal(next.title, 'Duel night');
    const done = completed.find(({ quest_data_id }) => quest_data_id === before.quest_data_id);
    assert.ok(done, 'the reached mission waits among the completed ones');
    assert.equal((await send('party/quests/take/reward', { party_id: 501, quest_id: done.quest_data_id })).status, '1');
});

test("each step's bonus is what the program card draws for it: energy at the meal and the ceremony", async () => {
    const { bonusOf } = await import('#features/party/running.routes.js');
    const { COCKTAIL, MEAL, TOAST, DANCE, CEREMONY } = await import('#features/party/running.js');
    const kinds = Object.fromEntries([COCKTAIL, MEAL, TOAST, DANCE, CEREMONY].map((step) => [step, bonusOf(step)?.type ?? null]));
    assert.deepEqual(kinds, { [COCKTAIL]: '4', [MEAL]: '5', [TOAST]: null, [DANCE]: '1', [CEREMONY]: '5' });
});

// The party's card, in her lists and in the events popup, and its room's footer count the same guests.
test("a running party's card counts the guests that its room counts, before and after one leaves", async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const cards = async () => {
        const main = await send('partycenter/get/main/data');
        const parties = [...main.all_party_center_parties.flatMap(({ parties }) => parties), ...main.all_parties];
        return Object.fromEntries(parties.filter(({ time_left }) => time_left).map(({ id, guests_count }) => [id, guests_count]));
    };
    const rooms = async (ids) => {
        const counts = {};
        for (const id of ids) counts[id] = (await send('party/main/data', { party_id: id })).guests_count;
        return counts;
    };
    const before = await cards();
    assert.deepEqual(Object.keys(before).sort(), ['103', '501', '502', '503', '504']);
    assert.deepEqual(await rooms(Object.keys(before)), before);

    const guest = (await send('party/get/guests', { party_id: 103, offset: 0 })).guests[1];
    assert.equal((await send('party/guests/kick', { party_id: 103, lady_id: guest.lady_id })).status, '1');
    const after = await cards();
    assert.equal(Number(after[103].all), Number(before[103].all) - 1);
    assert.deepEqual(await rooms(['103']), { 103: after[103] });
});
