// Hairstyles in head units. Locks are listed from the back to the front.

import { curls, lock, tresses } from './lock.js';

const mirror = (rail) => rail.replace(/(^|\s)(-?)(?=[\d.]+,)/g, (_, space, minus) => space + (minus ? '' : '-'));

/** A lock on the right and its twin on the left. */
export const both = (first, second, options, make = lock) => [
    make(mirror(first), mirror(second), { ...options, wave: -(options.wave ?? 0) }),
    make(first, second, options),
];

const WAVY = { wave: 6, waves: 2.7, waveFrom: 0.34, gloss: [0.2, 0.48, 0.68, 0.85] };

/** Hair drawn back from a centre parting, for every style that is tied up. */
const SMOOTH_CROWN = both('-1,-68 24,-64 43,-46 48,-20 42,2', '-1,-41 12,-38 26,-29 36,-15 40.5,3', { gloss: [0.42] });

/** Hair swept across the forehead from a side parting and tucked behind the ears. */
const SWEPT_CROWN = [
    lock('12,-68 32,-61 46,-42 49,-18 42,3', '13,-42 23,-38 32,-28 38,-14 40.5,4', { gloss: [0.42] }),
    lock('15,-68 -14,-70 -40,-53 -50,-22 -43,6', '15,-43 2,-35 -17,-25 -33,-13 -40.5,7', { gloss: [0.42] }),
];

const TENDRILS = both('37,-20 42,0 41,22 43,42 39,58', '34,-20 38.5,0 38,22 41,42 38.5,58', {
    wave: 1.6,
    waves: 2,
    gloss: [],
});

const curtain = (length, width, options) =>
    lock(
        `-20,-60 -47,-30 -${width - 6},25 -${width},${length * 0.6} -${width - 6},${length}`,
        `20,-60 47,-30 ${width - 6},25 ${width},${length * 0.6} ${width - 6},${length}`,
        { gloss: [], ...options },
    );

export const LADY_HAIR = [
    {
        name: 'Hollywood waves',
        back: [curtain(150, 62, { wave: 4, tips: 7 })],
        front: [
            tresses(
                '12,-70 38,-60 53,-28 58,14 66,56 72,100 66,150',
                '13,-42 27,-35 37,-16 41,12 36,50 32,96 36,146',
                WAVY,
            ),
            tresses(
                '8,-68 -36,-60 -55,-20 -62,24 -71,70 -75,120 -66,176',
                '8,-46 -22,-34 -38,-8 -40,24 -32,62 -27,116 -32,172',
                { ...WAVY, wave: -6 },
            ),
            lock('15,-70 -12,-74 -40,-58 -55,-26 -58,8 -52,34', '15,-42 3,-38 -15,-28 -31,-14 -42,6 -51,34', {
                gloss: [0.36],
            }),
        ],
    },
    {
        name: 'Silk curtain',
        back: [curtain(175, 56, { tips: 8 })],
        front: both(
            '-1,-69 30,-62 50,-32 55,14 59,66 63,122 62,190',
            '-1,-42 16,-36 32,-18 39,12 34,60 29,120 29,190',
            { gloss: [0.22, 0.68], count: 4 },
            tresses,
        ),
    },
    {
        name: 'Parisian bob',
        back: [curtain(60, 50, { tips: 8 })],
        front: [
            ...both(
                '-1,-69 30,-63 50,-34 57,6 55,42 40,68',
                '-1,-50 20,-42 35,-22 39,6 37,32 22,58',
                { gloss: [0.3, 0.72], count: 4 },
                tresses,
            ),
            lock('-5,-68 -26,-57 -37,-36 -39,-15', '5,-68 26,-57 37,-36 39,-15', { gloss: [0.45], tips: 16 }),
        ],
    },
    {
        name: 'Ballerina bun',
        back: both('0,-58 17,-62 26,-78 17,-95 -2,-99', '-2,-60 -1,-68 0,-76 0,-84 -2,-92', { gloss: [0.6] }),
        front: [...TENDRILS, ...SMOOTH_CROWN],
    },
    {
        name: 'High ponytail',
        back: [
            tresses('4,-66 24,-90 60,-80 76,-30 76,30 88,90 82,156', '18,-54 27,-62 38,-56 42,-24 40,30 48,90 52,150', {
                ...WAVY,
                gloss: [0.26, 0.55, 0.78],
            }),
        ],
        front: SWEPT_CROWN,
    },
    {
        name: 'Halo of curls',
        back: [curls('0,-88 42,-78 68,-44 74,0 62,40 34,58 0,52 -34,58 -62,40 -74,0 -68,-44 -42,-78', 6)],
        front: [curls('0,-76 30,-70 50,-46 50,-18 42,-18 30,-36 0,-44 -30,-36 -42,-18 -50,-18 -50,-46 -30,-70', 5)],
    },
    {
        name: 'Pixie',
        back: [curtain(22, 38)],
        front: [
            lock('16,-68 36,-60 48,-40 49,-16 41,12', '16,-44 26,-38 34,-26 38,-10 39.5,12', { gloss: [0.4] }),
            lock('0,-66 -30,-62 -48,-40 -50,-14 -41,13', '0,-48 -18,-40 -32,-26 -38,-10 -39.5,13', { gloss: [0.4] }),
            lock('22,-68 -4,-77 -34,-64 -50,-38 -50,-12', '21,-44 12,-38 -2,-29 -16,-21 -30,-14', {
                gloss: [0.42],
                tips: 4,
            }),
        ],
    },
    {
        name: 'Side sweep',
        back: [lock('-20,-60 -47,-30 -48,25 -50,90', '20,-60 42,-20 34,30 0,90', { gloss: [] })],
        front: [
            tresses(
                '-30,-50 -53,-20 -57,22 -62,66 -66,112 -64,160 -56,204',
                '-20,-40 -38,-12 -39,22 -27,58 -22,106 -22,156 -26,200',
                { ...WAVY, waveFrom: 0.2, waves: 3, gloss: [0.3, 0.55, 0.8] },
            ),
            ...SWEPT_CROWN,
        ],
    },
    {
        name: 'Beach waves',
        back: [curtain(88, 60, { wave: 3, tips: 7 })],
        front: both(
            '-1,-70 30,-64 50,-36 57,0 65,36 70,66 68,102',
            '-1,-42 15,-37 30,-22 39,0 39,30 33,58 30,96',
            { ...WAVY, wave: 4.5, waves: 2.6, count: 4 },
            tresses,
        ),
    },
    {
        name: 'Long fringe',
        back: [curtain(190, 64, { wave: 3, tips: 8 })],
        front: [
            ...both(
                '-1,-69 32,-62 51,-30 55,16 61,66 67,116 62,168',
                '-1,-50 20,-42 35,-18 39,14 36,58 33,110 34,164',
                { ...WAVY, wave: 4, waves: 2 },
                tresses,
            ),
            ...both('0,-68 22,-61 38,-40 44,-16 46,6', '-1,-66 -1,-50 4,-33 18,-19 38,-4', { gloss: [0.42], tips: 3 }),
        ],
    },
];

const lengths = (options) =>
    both('0,-40 36,-10 46,60 72,150 76,215 68,280', '-4,-40 -4,-10 -4,60 -4,150 -4,215 -4,280', options, tresses);

/** Extra lengths that hang behind the body, under any style. */
export const EXTENSIONS = [
    { name: 'Waist length', back: lengths({ count: 5, gloss: [0.7] }) },
    { name: 'Mermaid', back: lengths({ count: 5, wave: 6, waves: 4, gloss: [0.55, 0.78] }) },
];
