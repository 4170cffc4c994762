import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startSandbox } from './sandbox.js';

test('an accepted invitation joins her parties, a kept photo her gallery, and a vote counts once', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    const ownIds = (data) => data.all_party_center_parties.flatMap(({ parties }) => parties).map(({ id }) => id);

    const before = await send('partycenter/get/main/data');
    assert.deepEqual(before.invitations.map(({ party_id }) => party_id), ['77', '78']);
    assert.ok(!ownIds(before).includes('77'));
    assert.equal((await send('partycenter/invitations/accept', { party_id: 77 })).status, '1');
    const after = await send('partycenter/get/main/data');
    assert.deepEqual(after.invitations.map(({ party_id }) => party_id), ['78']);
    assert.ok(ownIds(after).includes('77'));
    assert.equal((await send('partycenter/invitations/accept', { party_id: 77 })).status, '0');

    const photos = await send('party/get/photos', { party_id: 101 });
    const kept = await send('party/add/gallery/photo', { party_id: 101, photo_id: photos[1].id });
    assert.equal(kept.status, '1');
    const { gallery } = await sandbox.control('player');
    assert.equal(gallery.photos.at(-1).url, photos[1].url);

    const page = await send('party/get/photosForContest', { party_id: 502, page: 3 });
    assert.equal(page.photos.last_page, 'true');
    const lady = page.photos.items[0].lady_id;
    assert.equal((await send('party/photo/vote', { party_id: 502, lady_id: lady })).status, '1');
    assert.equal((await send('party/photo/vote', { party_id: 502, lady_id: lady })).status, '0');
    assert.equal((await send('party/photo/vote', { party_id: 201, lady_id: lady })).status, '0', 'no contest there');
});

test('the single party is all that she has of her own, while the town parties on', async (context) => {
    const sandbox = await startSandbox(context);
    const send = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();

    await sandbox.control('preset', { name: 'single-party' });
    const data = await send('partycenter/get/main/data');
    const own = data.all_party_center_parties.flatMap(({ parties }) => parties);
    assert.deepEqual(own.map(({ type, status }) => [type, status]), [['3', '0']]);
    assert.deepEqual(data.invitations, []);
    assert.deepEqual(data.bridesmaid_parties, []);
    assert.deepEqual(data.all_parties.map(({ id }) => id), ['501', '502', '503', '504']);
    assert.deepEqual((await sandbox.control('player')).party.attending, []);
});

test('the party of the month is pictured with its own host, whose name the party center shows under it', async () => {
    const { default: pictures } = await import('#features/party/pictures.js');
    const { bestParties } = await import('#features/party/parties.js');
    const { drawLook } = await import('#art/figures/index.js');
    const { ladyById, lookOf } = await import('#features/town/cast.js');
    const [{ id, host }] = bestParties(0);
    const svg = pictures['img/party/best/{id}']({ id: String(id) }).frames[0].replace(/\bd\d+\b/g, 'id');
    // The figure's own ids are renamed as it is laid into the photo.
    assert.ok(svg.includes(drawLook(lookOf(ladyById(host))).replace(/@\d+@/g, 'id')));
});
