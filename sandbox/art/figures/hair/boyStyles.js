import { both } from './ladyStyles.js';
import { curls, lock } from './lock.js';

const TEMPLES = both('22,-60 39,-49 45,-28 43.5,-10 40.5,8', '18,-44 30,-39 36,-27 38.5,-12 39.5,9', { gloss: [] });
const nape = (length) => [lock(`-20,-55 -43,-30 -40,8 -28,${length}`, `20,-55 43,-30 40,8 28,${length}`, { gloss: [], tips: 7 })];

export const BOY_HAIR = [
    {
        name: 'Quiff',
        back: nape(30),
        front: [
            ...TEMPLES,
            lock('-36,-33 -43,-48 -34,-66 -10,-74 16,-70', '35,-35 38,-42 41,-48 39,-56 34,-62', { gloss: [] }),
            lock('-30,-37 -33,-56 -16,-75 12,-79 36,-68', '6,-36 10,-43 20,-46 32,-44 44,-38', { gloss: [0.4], tips: 3 }),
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
        front: both('-1,-69 28,-65 47,-40 52,-6 52,22 54,46', '-1,-42 14,-41 28,-29 37,-8 40,18 38,44',
            { gloss: [0.3], tips: 3, wave: 2, waves: 2 }),
    },
    {
        name: 'Swept back',
        back: nape(34),
        front: [
            ...TEMPLES,
            ...both('-2,-37 -3,-52 -3,-66 -2,-74', '36,-33 43,-46 36,-63 14,-73', { gloss: [0.45] }),
        ],
    },
];
