import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { keyed, Refusal, toJson } from '../frame/answers.js';
import { featureFiles } from '../frame/features.js';
import { Fields } from '../frame/fields.js';
import { charge, DOLLARS, EMERALDS } from '../frame/money.js';
import { spoken } from '../frame/words.js';

test('a price is taken or refused, and diamonds make up for emeralds', () => {
    const player = { dollars: 10, emeralds: 2, diamonds: 5 };
    charge(player, 10, DOLLARS);
    charge(player, 6, EMERALDS);
    assert.throws(() => charge(player, 1, DOLLARS), Refusal);
    assert.throws(() => charge(player, 2, EMERALDS), Refusal);
    assert.throws(() => charge(player, -1, DOLLARS), Refusal);
    assert.deepEqual(player, { dollars: 0, emeralds: 0, diamonds: 1, diamondsSpent: 4 });
});

test('fields are required unless they have a fallback, and brackets make lists', () => {
    const fields = new Fields({ name: 'x', 'ids[0]=': '7', 'ids[1]=': '8', 'a[0][id]': '3', 'a[0][tags][0]': 'new' });
    assert.throws(() => fields.text('absent'), Refusal);
    assert.throws(() => fields.number('name'), Refusal);
    assert.equal(fields.number('page', 1), 1);
    assert.deepEqual(fields.list('ids'), ['7', '8']);
    assert.equal(fields.list('a')[0].number('id'), 3);
    assert.deepEqual(fields.list('a')[0].list('tags'), ['new']);
});

test('keyed records keep their order', () => {
    assert.equal(toJson({ pets: keyed([{ id: 9 }, { id: 2 }]) }), '{"pets":{"9":{"id":9},"2":{"id":2}}}');
});

test('no two features give one tag different texts', () => {
    const texts = new Map();
    for (const file of featureFiles(/texts\.en\.json$/)) {
        for (const [tag, text] of Object.entries(JSON.parse(readFileSync(file)))) {
            assert.equal(texts.get(tag.toLowerCase()) ?? text, text, `"${tag}" in ${file}`);
            texts.set(tag.toLowerCase(), text);
        }
    }
});

test('Arabic has a text of its own for every English tag, with the same values and markup', () => {
    const read = (language) =>
        Object.assign({}, ...featureFiles(new RegExp(`texts\\.${language}\\.json$`)).map((file) => JSON.parse(readFileSync(file))));
    const english = read('en');
    const arabic = read('ar');
    const pieces = (text) => (text.match(/\{\d+\}|<[^>]*>|\n/g) ?? []).sort();
    for (const [tag, text] of Object.entries(english)) {
        assert.ok(arabic[tag] && arabic[tag] !== text, `"${tag}" has no Arabic`);
        assert.deepEqual(pieces(arabic[tag]), pieces(text), `"${tag}" keeps its values and markup`);
    }
});

test("the server's own names reach an Arabic player in Arabic, and nothing else changes", () => {
    const answer = { status: '1', categories: new Map([['9', { id: '9', nameTranslated: 'Dresses', name: 'dress' }]]) };
    assert.equal(toJson(spoken(answer, 'ar')), '{"status":"1","categories":{"9":{"id":"9","nameTranslated":"فساتين","name":"dress"}}}');
    assert.equal(spoken(answer, 'en'), answer);
    const placeholders = (text) => (text.match(/\{\d+\}/g) ?? []).sort();
    for (const file of featureFiles(/words\.ar\.json$/)) {
        for (const [english, arabic] of Object.entries(JSON.parse(readFileSync(file)))) {
            assert.ok(/^[A-Z{]/.test(english) && /[\u0600-\u06FF]/.test(arabic), `"${english}" in ${file}`);
            assert.deepEqual(placeholders(arabic), placeholders(english), `"${english}" keeps its values`);
        }
    }
});

test('a text made of parts reaches an Arabic player in Arabic, part by part', () => {
    const say = (text) => spoken({ status: '0', message: text }, 'ar').message;
    assert.equal(say('Unlock Hair first.'), 'افتحي الشعر أولًا.');
    assert.equal(say('Style Perfume | +10% style for 6 h'), 'عطر الأناقة | زيادة +10% للأناقة لمدة 6 س');
    assert.equal(say('You and Adrian are engaged! Time to plan the party.'), 'أنتِ وAdrian مخطوبان الآن! حان وقت التخطيط للحفل.');
    assert.equal(say('Nothing of the kind | style'), 'Nothing of the kind | style');
    assert.equal(spoken({ message: 'Unlock Hair first.' }, 'en').message, 'Unlock Hair first.');
});
