import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

test('a party room keeps what its host saves and nothing that is not hers to place', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const piece = (index, id, type = 'item') =>
        Object.fromEntries(
            Object.entries({ id, type, misc_type: type, scale: 0.5, flipped: 1, rotation: 360, x_pos: 10, y_pos: 20, 'z-index': 100 })
                .map(([key, value]) => [`items[${index}][${key}]`, value]),
        );

    const room = await send('party/room/data', { party_id: 103, offset: 0 });
    const standing = room.used_items.furniture.map(({ type }) => type);
    assert.ok(standing.includes('lady') && standing.includes('boyfriend'), 'at her party she stands there with her partner');
    const party = room.inventory_categories.find(({ type }) => type === '25');
    assert.ok(Number(party.count) > 25, 'the decorations fill a grid');
    const chairs = await send('party/room/inventory/category', { party_id: 103, category_id: 6 });
    const chair = Number(Object.values(chairs[0].colors)[0][0]);

    const saved = await send('party/room/save', { party_id: 103, ...piece(0, chair), ...piece(1, 0), ...piece(2, 1, 'guest') });
    assert.equal(saved.status, '1');
    assert.equal(saved.room_image, 'img/party/room/103-1.jpg');
    const again = await send('party/room/data', { party_id: 103, offset: 0 });
    assert.deepEqual(again.used_items.furniture.map(({ id, type }) => [id, type]), [[String(chair), '6'], ['1', 'guest']]);

    assert.equal((await send('party/room/save', { party_id: 103, ...piece(0, 99999) })).status, '0');
    // A guest without a figure cannot stand in the room.
    assert.equal((await send('party/room/save', { party_id: 103, ...piece(0, 7, 'guest') })).status, '0');
    assert.equal((await send('party/room/save', { party_id: 501, ...piece(0, chair) })).status, '0', 'not her party');
});

test('the guests come in pages, a search finds them by name, and a gift waits for the last one', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    const all = await send('party/guests/search', { party_id: 502, offset: 50 });
    assert.equal(all.data.guests_count, '52');
    assert.equal(all.data.guests.length, 2);
    const found = await send('party/guests/search', { party_id: 502, offset: 0, guest: 'cam' });
    assert.deepEqual(found.data.guests.map(({ name }) => name), ['Camille']);

    const page = await send('party/get/gifts', { party_id: 501, tab: 'available', page: 1 });
    const wish = page.gifts.find(({ currency }) => currency === '1').wish_id;
    assert.equal((await send('party/send/gift', { party_id: 501, wish_id: wish })).status, '1');
    const other = page.gifts.find((gift) => gift.wish_id !== wish && gift.canBeOwned === 'true').wish_id;
    assert.equal((await send('party/send/gift', { party_id: 501, wish_id: other })).status, '0');
    await sandbox.control('advance', { seconds: 601 });
    assert.equal((await send('party/send/gift', { party_id: 501, wish_id: other })).status, '1');
    const sent = await send('party/get/gifts', { party_id: 501, tab: 'sent', page: 1 });
    assert.ok(sent.gifts.some((gift) => gift.wish_id === wish), 'it is among the sent gifts now');
});

test('a town party’s room shows a crowd of its guests, and her own opens with one guest beside her and her partner', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const { firstRoom } = await import('../features/party/room.js');
    const guestsIn = (party) => firstRoom(party).placed.filter(({ kind }) => kind === 'guest');

    assert.ok(guestsIn({ id: 501, host: 2101, guests: 48 }).length >= 5, 'a party of 48 is more than its host');
    assert.equal(guestsIn({ id: 503, host: 2109, guests: 3 }).length, 3);
    const own = await send('party/room/data', { party_id: 103, offset: 0 });
    assert.deepEqual(own.used_items.furniture.filter(({ type }) => type !== 'item' && !Number(type)).map(({ type }) => type).sort(), ['boyfriend', 'guest', 'lady']);
});

test('everyone in a first room stands with her feet on the floor, none against the wall', async () => {
    const { firstRoom, GUEST_FIGURE } = await import('../features/party/room.js');
    const { ROOM } = await import('../art/furniture/backgrounds.js');
    // A figure's feet are a twentieth of its box above the box's foot.
    const feetOf = ({ kind, y, scale }) => y + 0.95 * 1024 * (kind === 'guest' ? GUEST_FIGURE.scale : 1.25) * scale;
    for (const party of [{ id: 501, host: 2101, guests: 48 }, { id: 103, guests: 12 }]) {
        for (const person of firstRoom(party).placed.filter(({ kind }) => kind !== 'item')) {
            const feet = feetOf(person);
            assert.ok(feet > ROOM.floorTop && feet < ROOM.height, `${party.id}: a ${person.kind} at ${person.x},${person.y} has her feet at ${feet}`);
        }
    }
});
