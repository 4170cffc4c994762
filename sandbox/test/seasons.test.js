import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
    bonusEarned,
    chestsOf,
    nextChest,
    SEASONS,
    seasonChestsData,
    unclaimedCount,
} from '../features/seasons/ladder.js';

const season = (members) => ({
    keys: 0,
    premium: false,
    claimed: { free: [], premium: [] },
    bonusClaimed: { free: 0, premium: 0 },
    ...members,
});
const statuses = (definition, state, column) => chestsOf(definition, state, column).map(({ status }) => status);

test('a row opens for the keys that reach it, its pass chest only with the pass, and a claimed row stays open', () => {
    const { past } = SEASONS;
    const state = season({ keys: 60, claimed: { free: [0], premium: [] } });
    assert.deepEqual(statuses(past, state, 'free'), [2, 1, 1, 0, 0]);
    assert.deepEqual(statuses(past, state, 'premium'), [0, 0, 0, 0, 0]);
    assert.deepEqual(statuses(past, { ...state, premium: true }, 'premium'), [1, 1, 1, 0, 0]);
    assert.equal(unclaimedCount(past, state), 2);
});

test('beyond the last regular goal every span of keys earns a bonus chest in each column', () => {
    const { past } = SEASONS;
    assert.equal(bonusEarned(past, 99), 0);
    assert.equal(bonusEarned(past, 165), 2);
    const state = season({ keys: 165, premium: true, bonusClaimed: { free: 1, premium: 0 } });
    const data = seasonChestsData(past, state);
    assert.equal(data.next_level, '');
    assert.equal(data.unclaimed_repeatable_count, '1');
    assert.equal(data.unclaimed_premium_repeatable_count, '2');
    assert.deepEqual(data.next_chest_requirements, {
        current_progress: '5',
        next_chest_progress: '30',
        keys_needed: '25',
        diamonds: '50',
    });
});

test('the next chest counts within its level, and the keys missing to it have a price', () => {
    const { current } = SEASONS;
    assert.deepEqual(nextChest(current, season({ keys: 42 })), {
        next_level: '3',
        next_chest_requirements: { current_progress: '17', next_chest_progress: '20', keys_needed: '3', diamonds: '6' },
    });
    assert.equal(nextChest(current, season({ keys: 3 })).next_chest_requirements.current_progress, '3');
});

test('the shortest and the longest seasons keep their bonus row last', () => {
    for (const definition of [SEASONS.short, SEASONS.long]) {
        const chests = chestsOf(definition, season(), 'free');
        assert.ok(chests.length === 2 || chests.length === 31);
        assert.deepEqual(chests.map(({ is_chest_repeatable: bonus }) => bonus).lastIndexOf(true), chests.length - 1);
        assert.equal(chests.filter(({ is_chest_repeatable: bonus }) => bonus).length, 1);
    }
});
