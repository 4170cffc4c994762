import assert from 'node:assert/strict';
import { test } from 'node:test';
import { photoSvg } from '../features/gallery/photos.js';
import { startSandbox } from './sandbox.js';

const look = { figure: 'lady', pieces: [{ category: 'dress', num: 1, color: 72 }] };

test('a photo is drawn as the camera showed it: mirrored about its middle, the lady aside for her companion', () => {
    const alone = photoSvg({ lady: look, boy: null, pet: null, bg: null, mirrored: false, offset: 0 });
    const mirrored = photoSvg({ lady: look, boy: null, pet: null, bg: null, mirrored: true, offset: 0 });
    const withPet = photoSvg({ lady: look, boy: null, pet: { figure: 'pet', pieces: [] }, bg: 1, offset: 50 });
    assert.match(alone, /width="768" height="800"/);
    assert.match(alone, /translate\(184 0\)/, 'the lady stands in the middle');
    assert.match(mirrored, /translate\(768 0\) scale\(-1 1\)/);
    assert.match(withPet, /translate\(328 0\)/, 'beside a pet she stands 144 to the right');
    assert.match(withPet, /translate\(58 500\)/, 'the pet sits at the left, on the floor');
    assert.match(withPet, /translate\(-216 0\)/, 'the background is slid halfway');
});

test('her gallery keeps a photo, moves it, and refuses one when it is full', async (context) => {
    const sandbox = await startSandbox(context);
    const token = { token: 'sandbox-token' };
    const send = async (route, fields = {}) => (await sandbox.post(route, { ...token, ...fields })).json();

    const taken = await send('gallery/take/photo', { bg_id: 2, mirroredImage: 1, offset_left: 30, with: 1 });
    assert.equal(taken.status, '1');
    const page = await send('gallery/get/next/photos', { ladyId: 2001, playerId: 1001, pageNum: 1 });
    // Newest first, which JSON.parse would reorder by id.
    const newest = Object.values(page.photos).reduce((a, b) => (Number(a.id) > Number(b.id) ? a : b));
    assert.equal(newest.photo, taken.filename);
    assert.equal(`${page.storage_path}/photos/${newest.photo}`, taken.imageUrl);

    assert.equal((await send('gallery/move/to/album', { albumId: 1, photoId: newest.id })).status, '1');
    const album = await send('gallery/get/next/photos', { albumId: 1, ladyId: 2001, playerId: 1001, pageNum: 1 });
    assert.ok(Object.keys(album.photos).includes(newest.id));
    assert.equal((await send('gallery/move/to/album', { albumId: 3, photoId: newest.id })).status, '0');

    await sandbox.control('preset', { name: 'galleryFull' });
    const full = await send('gallery/take/photo', { mirroredImage: 0, offset_left: 0 });
    assert.equal(full.status, '0');
    assert.equal(full.show_buy_photo_slots, 'True');
});
