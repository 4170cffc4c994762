import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import sharp from 'sharp';
import { BOY, LADY, PERSON_CANVAS } from '#art/figures/body/landmarks.js';
import { BODY_PARTS, drawBody, SKIN_TONES } from '#art/figures/body/skin.js';
import { flatSvg, lookDrawing } from '#art/figures/flats.js';
import { UNDERWEAR } from '#art/figures/garments/underwear.js';
import { flatPath, ITEMS, lookSvg, randomLook, svgDocument, wearing } from '#art/figures/index.js';
import { layerSvg } from '#art/figures/layers.js';
import { render } from '../frame/pictures.js';

/** A layer's path as the client fills it in. */
function layerPath(item, layer, color) {
    const values = { num: item.num, layer, color, part: BODY_PARTS.body, sizeEye: item.sizes, sizeLips: item.sizes };
    return item.template.replace(/\$([a-zA-Z]+)/g, (_, name) => values[name] ?? 1).replace('.png', '');
}

const opacityOf = (svg) => sharp(Buffer.from(svg)).resize(128, 256).extractChannel('alpha').raw().toBuffer();

test('every layer of every item is served at its template, with no number gone astray', () => {
    for (const item of ITEMS) {
        item.indexes.forEach((_, layer) => {
            const path = layerPath(item, layer + 1, item.colors.at(-1));
            assert.match(layerSvg(path) ?? '', /<(path|ellipse)/, path);
            assert.doesNotMatch(layerSvg(path), /NaN|undefined|Infinity/, path);
        });
    }
});

test('paths that name nothing are not drawn', () => {
    const layers = [
        'lady/dress/dress-99-c1',
        'lady/dress/dress-1-c200',
        'lady/hair/hair-1-c1-l3',
        'lady/body/body-1-3',
        'lady/nose/nose-1-t9',
        'x',
    ];
    for (const path of layers) assert.equal(layerSvg(path), undefined, path);
    assert.equal(flatSvg('lady', 'full', 'body1_cape1'), undefined);
    assert.equal(flatSvg('lady', 'constructor', 'body1'), undefined);
});

test('a flat picture is read back from its path as the same look', () => {
    const lady = wearing(
        randomLook('lady', 1),
        { category: 'eyes', num: 2, color: 3, size: 2 },
        { category: 'belt', num: 1, color: 2, offset: -40 },
    );
    for (const look of [lady, randomLook('boy', 2), randomLook('pet', 3)]) {
        const [, , figure, view, spelling] = flatPath(look, 'half').replace('.png', '').split('/');
        assert.equal(flatSvg(figure, view, spelling), lookSvg(look, 'half'));
    }
});

test('the six body parts leave no gap in the body', async () => {
    for (const [figure, body] of Object.entries({ lady: LADY, boy: BOY })) {
        const whole = await opacityOf(svgDocument(PERSON_CANVAS, 1, drawBody(body, SKIN_TONES[0])));
        const parts = await Promise.all(
            Object.values(BODY_PARTS).map((part) => opacityOf(layerSvg(`${figure}/body/body-1-${part}`))),
        );
        const gaps = whole.filter((alpha, i) => alpha === 255 && parts.reduce((sum, part) => sum + part[i], 0) < 200);
        assert.equal(gaps.length, 0, figure);
    }
});

test("the client's underwear is that of the present body (tools/draw-figures underwear)", () => {
    for (const [name, draw] of Object.entries(UNDERWEAR)) {
        const shipped = readFileSync(
            new URL(`../../assets/Censorship/Censorship/${name}.svg`, import.meta.url),
            'utf8',
        );
        assert.ok(shipped.trim() === svgDocument(PERSON_CANVAS, 1, draw()), name);
    }
});

test('a figure drawn a layer at a time is the figure drawn whole, each layer on no more than its own pixels', async () => {
    const pixels = async (drawing) => sharp(await render(drawing, 'png')).raw().toBuffer();
    const cases = [
        [randomLook('lady', 3), 'full'],
        [randomLook('boy', 5), 'half'],
        [randomLook('lady', 8), 'head'],
        [randomLook('pet', 2), 'full'],
    ];
    for (const [look, view] of cases) {
        const name = `${look.figure} ${view}`;
        const drawing = await lookDrawing(look, view);
        const whole = await sharp(Buffer.from(lookSvg(look, view))).metadata();
        const area = (svg) => svg.match(/width="(\d+)" height="(\d+)"/).slice(1).reduce((a, b) => a * b);
        const smaller = drawing.layers.filter(({ svg }) => area(svg) < (whole.width * whole.height) / 2);
        assert.ok(smaller.length > drawing.layers.length / 2, `${name}: most layers on a part of the picture`);

        const [layered, one] = await Promise.all([pixels(drawing), pixels({ frames: [lookSvg(look, view)] })]);
        assert.equal(layered.length, one.length, name);
        const apart = layered.filter((value, index) => Math.abs(value - one[index]) > 8).length;
        assert.equal(apart, 0, `${name}: ${apart} of ${layered.length} values differ`);
    }
});
