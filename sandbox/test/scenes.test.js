import assert from 'node:assert/strict';
import { test } from 'node:test';
import sharp from 'sharp';
import { MORE_SAMPLES, SAMPLES } from '../art/scenes/samples.js';
import { startSandbox } from './sandbox.js';

test('every sample of the kit is the same picture each time, and one that can be rendered', async () => {
    for (const draw of [...Object.values(SAMPLES), ...MORE_SAMPLES]) {
        const svg = draw();
        assert.equal(draw(), svg);
        assert.doesNotMatch(svg, /NaN|undefined|\[object|=>/);
        const { width, height } = await sharp(Buffer.from(svg)).metadata();
        assert.ok(width > 0 && height > 0);
    }
});

test('the samples are served at the paths that the features ask for', async (context) => {
    const sandbox = await startSandbox(context);
    for (const [path, format] of [
        ['img/mobile/events/7/map-01.jpg', 'jpeg'],
        ['img/mobile/events/17/tile-corner.png', 'png'],
        ['img/mobile/lucky-cards/3/thumb.webp', 'webp'],
        ['img/layout/party-center/weddings/st21-3/bg.jpg', 'jpeg'],
    ]) {
        const response = await fetch(`${sandbox.origin}/assets/${path}`);
        assert.equal(response.status, 200, path);
        assert.equal((await sharp(await response.arrayBuffer()).metadata()).format, format, path);
    }
});

test('the box event\'s hidden boxes, found or still hidden, have the shape of the box itself, not of a coin', async (context) => {
    const sandbox = await startSandbox(context);
    const silhouette = async (name) => {
        const response = await fetch(`${sandbox.origin}/assets/img/mobile/events/9/${name}.png`);
        const { data, info } = await sharp(await response.arrayBuffer()).resize(64, 64).raw().toBuffer({ resolveWithObject: true });
        return Array.from({ length: 64 * 64 }, (_, i) => data[i * info.channels + 3] > 127);
    };
    const box = await silhouette('box-closed');
    for (const name of ['box-currency', 'collected-currency']) {
        const hidden = await silhouette(name);
        const both = hidden.filter((painted, i) => painted && box[i]).length;
        const either = hidden.filter((painted, i) => painted || box[i]).length;
        assert.ok(both / either > 0.9, `${name} shares ${both} of ${either} points with the box`);
    }
});
