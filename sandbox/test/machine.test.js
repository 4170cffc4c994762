import assert from 'node:assert/strict';
import { test } from 'node:test';
import { collect, MINI_JOKER, shownSpin, SUPER_JOKER } from '#features/carnival/machine.js';

/** A board whose column c holds c*15+1 … c*15+5 from the top, after a spin of the given reels. */
const spun = (spin) => ({
    grid: Array.from({ length: 25 }, (_, index) => (index % 5) * 15 + Math.floor(index / 5) + 1),
    spin,
    usedReels: [],
    spinActive: false,
    lines: [],
});

test('every number a spin lights can be taken, one cell for each reel, and the next spin opens after the last', () => {
    // 1 lights the top of the first column, 33 the third row of the third.
    const game = spun([1, 25, 33, 55, 70]);
    assert.equal(collect(game, 0), true);
    assert.equal(game.spinActive, false, 'the other lit number still waits');
    assert.equal(collect(game, 5), false, 'an unlit number of a used column');
    assert.equal(collect(game, 12), true);
    assert.equal(game.spinActive, true);
    assert.equal(collect(game, 12), false, 'a collected cell');
});

test('a joker takes one cell: the mini joker of its column, the super joker anywhere', () => {
    const cases = [
        { spin: [MINI_JOKER, 25, 40, 55, 70], first: 10, refused: 15 },
        { spin: [SUPER_JOKER, 25, 40, 55, 70], first: 23, refused: 4 },
    ];
    for (const { spin, first, refused } of cases) {
        const game = spun(spin);
        assert.equal(collect(game, first), true, String(spin));
        assert.equal(collect(game, refused), false, String(spin));
        assert.equal(game.spinActive, true, String(spin));
    }
});

test('a reel that has taken its cell shows nothing, so that a spent joker lights no column or board any more', () => {
    for (const spin of [[MINI_JOKER, 25, 40, 55, 70], [SUPER_JOKER, 25, 40, 55, 70]]) {
        const game = spun(spin);
        assert.deepEqual(shownSpin(game), spin.map(String));
        collect(game, 10);
        assert.deepEqual(shownSpin(game), ['0', '25', '40', '55', '70'], String(spin));
    }
    assert.equal(shownSpin({ spin: [] }), '', 'a game not spun yet has no reels');
});
