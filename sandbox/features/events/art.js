// The events' pictures: a tile for each game, and the map's islands, seen from above and from the shore.

import { dot, ellipse, fill, glow, linear, radial, stroke, svgDocument } from '#art/figures/drawing/svg.js';

const GROUNDS = {
    map: ['#0E4C6B', '#3FB1C9'],
    dice2: ['#4A1140', '#E0559F'],
    teleport: ['#24164F', '#7F6BE8'],
    levelsandlives: ['#5A0E2A', '#F0607E'],
    blocks3: ['#103F3A', '#4FC7A2'],
    solitaire: ['#3D1252', '#B26AD8'],
    gifts: ['#5C1A1A', '#F29A6B'],
    heroes: ['#1C2A5E', '#56A7D8'],
    board: ['#3B2A10', '#E3B45A'],
    box: ['#2E2016', '#C98A4B'],
    boss: ['#1E1028', '#8E4AA8'],
    slot: ['#4A0F3A', '#FF7BB5'],
    christmascalendar: ['#0F3B2E', '#4CB57F'],
    deck: ['#2A0E3F', '#C05FD6'],
    pet: ['#41204A', '#F4A6C8'],
};

const GOLD = '#FFD77A';
const CREAM = '#FFF6E4';

const MOTIFS = {
    map: () => [
        fill('M58 76 L108 62 L148 76 L198 62 V180 L148 194 L108 180 L58 194 Z', CREAM),
        fill('M108 62 L148 76 V194 L108 180 Z', '#EBDDBF'),
        stroke('M76 168 C96 140 118 160 132 130 S168 108 176 92', '#C0533A', 5, 1, '2 12'),
        stroke('M166 84 L186 104 M186 84 L166 104', '#C0533A', 7),
    ],
    dice: () => [
        fill('M70 70 H186 Q200 70 200 84 V186 Q200 200 186 200 H70 Q56 200 56 186 V84 Q56 70 70 70 Z', CREAM),
        ...[[94, 108], [162, 108], [128, 135], [94, 162], [162, 162]].map((centre) => dot(centre, 12, '#8E1F4F')),
    ],
    cards: () => [
        fill('M64 92 L138 72 L170 190 L96 210 Z', '#EBDDBF'),
        fill('M100 66 H176 V190 H100 Z', CREAM),
        fill('M138 104 C126 88 106 104 138 134 C170 104 150 88 138 104 Z', '#D4265C'),
    ],
    gift: () => [
        fill('M62 116 H194 V200 H62 Z', CREAM),
        fill('M54 92 H202 V124 H54 Z', '#FFE9C2'),
        fill('M118 92 H138 V200 H118 Z', '#D4265C'),
        stroke('M128 92 C100 56 82 78 104 90 M128 92 C156 56 174 78 152 90', '#D4265C', 8),
    ],
    star: () => [
        fill('M128 52 L150 104 L206 108 L164 144 L178 198 L128 168 L78 198 L92 144 L50 108 L106 104 Z', GOLD),
        fill('M128 76 L142 110 L178 112 L150 136 L160 170 L128 150 Z', '#FFF1C4', 0.7),
    ],
    portal: () => [
        ellipse([128, 130], 70, 82, radial([[0, '#FFFFFF'], [0.55, '#C9B8FF'], [1, '#6B4FD8', 0.2]])),
        stroke('M128 48 C176 48 198 96 198 130 C198 170 168 212 128 212 C88 212 58 170 58 130 C58 96 80 48 128 48 Z',
            GOLD, 8),
    ],
    blocks: () => [
        fill('M64 140 H124 V200 H64 Z', '#7FE3C4'),
        fill('M132 140 H192 V200 H132 Z', CREAM),
        fill('M98 74 H158 V134 H98 Z', GOLD),
    ],
    calendar: () => [
        fill('M62 76 H194 V200 H62 Z', CREAM),
        fill('M62 76 H194 V110 H62 Z', '#C0392B'),
        ...[0, 1, 2].flatMap((row) => [0, 1, 2].map((col) => dot([92 + 36 * col, 134 + 24 * row], 7, '#2E7D5B'))),
    ],
    paw: () => [
        ellipse([128, 156], 40, 34, CREAM),
        ...[[84, 112], [110, 86], [146, 86], [172, 112]].map((centre) => ellipse(centre, 16, 20, CREAM)),
    ],
};

const MOTIF_OF = {
    map: 'map', dice2: 'dice', board: 'dice', solitaire: 'cards', deck: 'cards', gifts: 'gift', box: 'gift',
    heroes: 'star', boss: 'star', slot: 'star', teleport: 'portal', levelsandlives: 'star', blocks3: 'blocks',
    christmascalendar: 'calendar', pet: 'paw',
};

/** A square tile: the game's colours, a soft light and its motif. */
export function eventTile(kind) {
    const [dark, bright] = GROUNDS[kind] ?? GROUNDS.deck;
    return svgDocument(
        [0, 0, 256, 256],
        1.5,
        fill('M0 0H256V256H0Z', linear([[0, bright], [1, dark]])),
        glow([128, 110], 150, 130, '#FFFFFF', 0.35),
        ...MOTIFS[MOTIF_OF[kind] ?? 'star'](),
        dot([48, 44], 5, '#FFFFFF', 0.8),
        dot([212, 60], 4, '#FFFFFF', 0.7),
        dot([204, 214], 6, '#FFFFFF', 0.6),
    );
}

const ISLANDS = [
    ['#F2D49B', '#5FB36B'],
    ['#F5E1B8', '#3FA58A'],
    ['#EBC890', '#9BC25A'],
    ['#F7D9C4', '#C86FA8'],
    ['#F1D8A0', '#E0A440'],
    ['#F6DCC0', '#E56F6F'],
    ['#E9E2D0', '#7A86D8'],
    ['#F2D49B', '#C9A046'],
    ['#F4E6C8', '#B284E0'],
];

function island(index, [cx, cy], scale) {
    const [sand, green] = ISLANDS[index % ISLANDS.length];
    const s = (value) => value * scale;
    return [
        ellipse([cx, cy + s(10)], s(120), s(54), '#FFFFFF', 0.35),
        ellipse([cx, cy], s(108), s(46), sand),
        ellipse([cx - s(10), cy - s(12)], s(76), s(30), green),
        fill(`M${cx + s(30)} ${cy - s(20)} l${s(6)} ${-s(62)} l${s(6)} ${s(62)} Z`, '#7A4B2A'),
        ellipse([cx + s(36), cy - s(84)], s(30), s(12), '#2F8A4E'),
        fill(`M${cx - s(54)} ${cy - s(26)} h${s(40)} v${-s(28)} l${-s(20)} ${-s(22)} l${-s(20)} ${s(22)} Z`, CREAM),
        fill(`M${cx - s(40)} ${cy - s(26)} h${s(12)} v${-s(16)} h${-s(12)} Z`, '#8E1F4F'),
    ];
}

const sea = (width, height) => fill(`M0 0H${width}V${height}H0Z`, linear([[0, '#6FD3E0'], [1, '#1C7FA6']]));

function waves(width, height, step) {
    const lines = [];
    for (let y = step / 2; y < height; y += step) {
        for (let x = (y / step) % 2 ? step / 2 : 0; x < width; x += step * 1.4) {
            lines.push(stroke(`M${x} ${y} q${step / 6} ${-step / 8} ${step / 3} 0`, '#FFFFFF', 3, 0.35));
        }
    }
    return lines;
}

/** A zone as the map shows it: its island in the sea, framed by the client. */
export const zoneTile = (index) =>
    svgDocument([0, 0, 320, 220], 1.5, sea(320, 220), ...waves(320, 220, 48), ...island(index - 1, [160, 130], 1));

/** A zone's island small and round, for the strip of zones. */
export const zoneDetails = (index) =>
    svgDocument([0, 0, 200, 200], 1.5, sea(200, 200), ...island(index - 1, [100, 120], 0.72));

/** The zone's shore behind its grid of squares. */
export function zoneBackground(index) {
    const [sand, green] = ISLANDS[(index - 1) % ISLANDS.length];
    return svgDocument(
        [0, 0, 768, 1200],
        1,
        sea(768, 1200),
        ...waves(768, 1200, 64),
        ellipse([384, 1260], 620, 420, sand),
        ellipse([384, 1300], 520, 300, green),
        glow([384, 300], 420, 260, '#FFFFFF', 0.4),
    );
}
