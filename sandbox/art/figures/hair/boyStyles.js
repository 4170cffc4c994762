import { both } from './ladyStyles.js';
import { curls, lock, tresses } from './lock.js';

const TEMPLES = both('22,-60 39,-49 45,-28 43.5,-10 40.5,8', '18,-44 30,-39 36,-27 38.5,-12 39.5,9', { gloss: [] });
const nape = (length) => [
    lock(`-20,-55 -43,-30 -40,8 -28,${length}`, `20,-55 43,-30 40,8 28,${length}`, { gloss: [], tips: 7 }),
];

export const BOY_HAIR = [
    {
        name: 'Quiff',
        back: nape(30),
        front: [
            ...TEMPLES,
            ...both('-2,-70 22,-67 38,-55 43,-34', '-2,-42 14,-42 28,-40 37,-30', { gloss: [] }),
            tresses('-30,-41 -35,-56 -20,-73 8,-78 34,-71', '2,-38 10,-43 22,-45 34,-44 45,-39', {
                gloss: [0.4],
                count: 5,
            }),
        ],
    },
    {
        name: 'Side parting',
        back: nape(30),
        front: [
            ...TEMPLES,
            lock('-20,-65 -33,-60 -43,-46 -46,-24', '-20,-40 -27,-38 -33,-32 -38,-20', { gloss: [0.4] }),
            lock('-22,-65 0,-73 28,-67 44,-48 46,-24', '-22,-40 -6,-40 12,-36 27,-32 37,-22', { gloss: [0.4] }),
        ],
    },
    {
        name: 'Tousled',
        back: nape(38),
        front: [
            ...TEMPLES,
            lock('8,-70 32,-65 46,-46 50,-20', '6,-62 12,-48 20,-34 26,-20', { gloss: [0.42], tips: 3 }),
            lock('12,-70 -18,-73 -42,-54 -51,-22', '14,-64 14,-48 9,-33 -1,-18', { gloss: [0.42], tips: 6 }),
        ],
    },
    {
        name: 'Short curls',
        back: nape(24),
        front: [...TEMPLES, curls('0,-72 26,-68 41,-52 41,-36 24,-40 0,-41 -24,-40 -41,-36 -41,-52 -26,-68', 4)],
    },
    {
        name: 'Surfer',
        back: nape(62),
        front: both(
            '-1,-69 28,-65 47,-40 52,-6 54,22 60,50',
            '-1,-42 14,-41 28,-29 37,-8 40,18 38,44',
            { gloss: [0.3], wave: 2, waves: 2 },
            tresses,
        ),
    },
    {
        name: 'Textured crop',
        back: nape(30),
        front: [
            ...TEMPLES,
            lock('10,-66 -20,-68 -39,-54 -42,-34', '20,-66 36,-58 42,-46 41,-34', { gloss: [] }),
            tresses('16,-69 -14,-72 -36,-58 -43,-28', '24,-66 36,-58 40,-44 32,-26', { gloss: [0.45], count: 7 }),
        ],
    },
];
