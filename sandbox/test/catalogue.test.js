import assert from 'node:assert/strict';
import { test } from 'node:test';
import { findItem, ITEMS } from '#art/figures/index.js';
import { colorsOf, concreteIdOf, describeClothes, dress, fromConcreteId, imageUrls, own } from '#features/avatar/catalogue.js';
import { fresh } from '#features/avatar/player.js';

test('every item in every colour has an id that leads back to it', () => {
    for (const item of ITEMS) {
        for (const color of colorsOf(item)) assert.deepEqual(fromConcreteId(concreteIdOf(item, color)), { item, color });
    }
});

test('she can dress only in what she owns, and her picture follows', () => {
    const player = fresh();
    const gown = findItem('lady', 'dress', 3);
    const clothes = [{ id: concreteIdOf(gown, 33), offset: -2 }];
    assert.throws(() => dress(fresh().lady, clothes), /no such garment/);

    own(player.lady, gown, 33);
    dress(player.lady, clothes);
    assert.deepEqual(describeClothes(player.lady).map(({ modelref, offset }) => [modelref, offset]), [['dress', '-2']]);
    assert.match(imageUrls(player).lady_image_url, /dress3c33o-2/);
});
