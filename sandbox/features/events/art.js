// The events' pictures, drawn with the scenes' kit: a prize for each game, and the map's islands on the ocean.

import { ellipse, fill, placed } from '#art/figures/drawing/svg.js';
import * as kit from '#art/scenes/index.js';

/** What each game's tile shows. */
const PRIZES = {
    map: () => kit.tile({ mood: 'ocean', state: 'open', mark: 'star' }),
    dice2: () => kit.coin({ metal: 'pink', mark: 'star' }),
    teleport: () => kit.symbol('diamond'),
    levelsandlives: () => kit.symbol('heart'),
    blocks3: () => kit.tile({ state: 'won', mark: 'glint' }),
    solitaire: () => placed([0, 0], { scale: 0.86 }, kit.card({ symbol: 'heart' })),
    gifts: () => placed([0, 16], { scale: 0.82 }, kit.chest({ open: true })),
    heroes: () => kit.trophy({ metal: 'gold', mark: 'star' }),
    // The board's own squares, face down as she finds them.
    board: () => placed([0, 0], { scale: 0.86 }, kit.cardBack({ mood: 'rose', metal: 'gold' })),
    box: () => placed([0, 16], { scale: 0.82 }, kit.chest({ color: '#9655E6' })),
    boss: () => kit.trophy({ metal: 'silver', mark: 'gem' }),
    slot: () => kit.symbol('crown'),
    christmascalendar: () => kit.symbol('star'),
    pet: () => kit.symbol('heart', { mood: 'rose' }),
};

export const eventTile = (kind) => kit.iconPicture(256, (PRIZES[kind] ?? PRIZES.christmascalendar)());

const ISLANDS = ['green', 'teal', 'amber', 'pink', 'gold', 'red', 'ice', 'bronze', 'violet'];
const OCEAN = kit.moodOf('ocean');

/** An island about [cx, cy]: sand rimmed like the kit's metals, a grove, a house and a palm, with glints. */
function island(index, [cx, cy], scale) {
    const s = (value) => value * scale;
    const blob = (rx, ry, dy = 0) =>
        `M${cx - s(rx)} ${cy + s(dy)}C${cx - s(rx)} ${cy - s(ry) + s(dy)} ${cx + s(rx)} ${cy - s(ry) + s(dy)} ` +
        `${cx + s(rx)} ${cy + s(dy)}C${cx + s(rx)} ${cy + s(ry) + s(dy)} ${cx - s(rx)} ${cy + s(ry) + s(dy)} ` +
        `${cx - s(rx)} ${cy + s(dy)}Z`;
    return [
        ellipse([cx, cy + s(14)], s(128), s(58), '#FFFFFF', 0.3),
        kit.outlined(blob(110, 62), 'blush', s(4)),
        kit.outlined(blob(74, 40, -10), ISLANDS[index % ISLANDS.length], s(3)),
        kit.outlined(`M${cx + s(30)} ${cy - s(20)}l${s(6)} ${-s(64)}l${s(6)} ${s(64)}Z`, 'bronze', s(2)),
        kit.outlined(blob(32, 18, -92), 'green', s(2)),
        kit.outlined(`M${cx - s(56)} ${cy - s(24)}h${s(44)}v${-s(30)}l${-s(22)} ${-s(24)}l${-s(22)} ${s(24)}Z`,
            'blush', s(2)),
        fill(`M${cx - s(42)} ${cy - s(24)}h${s(14)}v${-s(18)}h${-s(14)}Z`, '#8E1F4F'),
        kit.glints([cx - s(120), cy - s(110), s(240), s(140)], 3, '#FFFFFF', index + 1, s(14)),
    ];
}

const sea = (width, height) => fill(`M0 0H${width}V${height}H0Z`, kit.sky(OCEAN));

/** A zone as the map shows it: its island on the ocean, framed by the client. */
export const zoneTile = (index) => kit.scenePicture([320, 220], 1.5, sea(320, 220), island(index - 1, [160, 136], 1));

/** The zone's island small and round, for the strip of zones. */
export const zoneDetails = (index) =>
    kit.scenePicture([200, 200], 1.5, sea(200, 200), island(index - 1, [100, 124], 0.72));

/** The zone's shore behind its grid: the map of the kit, in the ocean's mood. */
export const zoneBackground = (index) =>
    kit.scenePicture([1024, 1792], 0.75, kit.eventMap({ mood: 'ocean', zones: 6, done: Math.min(index - 1, 6) }));

/** Behind a block puzzle's map and grid: an empty stage, at dusk for levels-and-lives and at night for blocks3. */
export const puzzleBackground = (id) =>
    kit.scenePicture([1024, 1792], 0.75, kit.stage({ mood: id === 14 ? 'night' : 'sunset', curtains: false }));
