import assert from 'node:assert/strict';
import { test } from 'node:test';
import { featureModules, mergeExports } from '../frame/features.js';
import { loadState, player } from '../frame/state.js';

// A part of a picture's path comes from an answer, which the game may have read mangled: such a path is no picture
// (a 404), never a painter that throws.
const MANGLED = ['-1', 'x', '99999', '0', ''];
// Each part's value in a path that the game does ask for, so that one part at a time is mangled.
const SOUND = {
    category: 'dresses', color: '3', figure: 'lady', floor: '1', id: '7', index: '1', key: '1', kind: '1',
    ladyId: '2001', look: '1', model: 'coupe', num: '1', number: '1', partyId: '504', room: '1', save: '1',
    size: '1', store: '1', view: 'front',
};

test('no painter throws on a path that a mangled answer may ask for', async () => {
    await loadState('veteran', null);
    const painters = mergeExports(await featureModules('pictures'), 'default');
    const thrown = [];
    for (const [pattern, paint] of painters) {
        const names = [...pattern.matchAll(/\{(\w+)(?:\.\.\.)?\}/g)].map(([, name]) => name);
        for (const name of names) {
            for (const value of MANGLED) {
                const parts = Object.fromEntries(names.map((each) => [each, each === name ? value : (SOUND[each] ?? '1')]));
                try {
                    await paint(parts, player);
                } catch (error) {
                    thrown.push(`${pattern} ${JSON.stringify(parts)}: ${error.message}`);
                }
            }
        }
    }
    assert.deepEqual(thrown, []);
});
