// The first picture of each kind that the kit draws, by the path at which the sandbox serves it until the feature
// that shows it draws its own. `tools/draw-figures scenes` lays them all out on one sheet.

import { placed } from '../figures/drawing/svg.js';
import * as kit from './index.js';

const BACKDROP = [1024, 1792];
const ROOM = [1340, 630];

export const SAMPLES = {
    'img/mobile/events/{id}/event-currency': () => kit.iconPicture(128, kit.coin({ mark: 'heart' })),
    'img/mobile/lucky-cards/{id}/thumb': () =>
        kit.iconPicture(256, placed([0, 0], { scale: 0.86 }, kit.card({ symbol: 'crown' }))),
};

/** Kinds that no path asks for yet: stages, trophies, chests, symbols, tiles and rooms, for the contact sheet. */
export const MORE_SAMPLES = [
    () => kit.scenePicture(BACKDROP, 0.25, kit.stage({ mood: 'gala', runway: true })),
    () => kit.scenePicture(BACKDROP, 0.25, kit.arena({ mood: 'night' })),
    ...['gold', 'silver', 'bronze'].map(
        (metal, i) => () => kit.iconPicture(256, kit.trophy({ metal, mark: ['star', 'heart', 'gem'][i] })),
    ),
    () => kit.iconPicture(256, kit.chest({ color: '#58B8E8' })),
    ...Object.keys(kit.SYMBOLS).map((name) => () => kit.iconPicture(256, kit.symbol(name))),
    ...['locked', 'open', 'won'].map((state) => () => kit.iconPicture(256, kit.tile({ state }))),
    () => kit.cardPicture(216, kit.card({ symbol: 'heart' })),
    ...['garden', 'club'].map(
        (kind) => () =>
            kit.scenePicture(ROOM, 0.5, kit.partyRoom({ kind, mood: kind === 'club' ? 'night' : 'sunset' })),
    ),
    () => kit.scenePicture(BACKDROP, 0.25, kit.weddingStep({ step: 'rings' })),
];
