// What a feature needs to draw a picture that is not a figure or furniture. docs/look.md tells how to add one.

import { svgDocument } from '../figures/drawing/svg.js';

export { card, cardBack, pathTile, symbol, SYMBOLS, tile } from './cards.js';
export { banner, garland, gem, glint, glints, gloss, outlined, shadow } from './ornaments.js';
export { LOOK, metal, METALS, moodOf, MOODS, rim, sky } from './paints.js';
export { chest, coin, trophy } from './prizes.js';
export { eventMap, partyRoom, rings, weddingStep } from './rooms.js';
export { arena, repeat, stage } from './stages.js';

/** A whole picture of `size` units, drawn from its top left corner, at `scale` pixels to the unit. */
export const scenePicture = (size, scale, ...content) => svgDocument([0, 0, ...size], scale, content);

/** A prize, a symbol or a tile, drawn about its middle in a box of 256 units, `side` pixels across. */
export const iconPicture = (side, ...content) => svgDocument([-128, -128, 256, 256], side / 256, content);

/** A card, 200 × 280 about its middle, with room for its shadow. */
export const cardPicture = (width, ...content) => svgDocument([-108, -148, 216, 296], width / 216, content);
