// The art of the gifts, box and boss scenes, below each event's folder.

import { placed } from '#art/figures/drawing/svg.js';
import * as kit from '#art/scenes/index.js';

const GIFT_PAINTS = { 1: '#FF5CA8', 2: '#9655E6', 3: '#F2B233' };
const BACKDROP = [1024, 1792];
const BOX_PAINT = '#9655E6';
/** A hidden box is the box itself, small: one that is still hidden wears silver, one that she found the box's gold. */
const hiddenBox = (trim) => kit.iconPicture(128, placed([0, 16], { scale: 0.9 }, kit.chest({ color: BOX_PAINT, metal: trim })));

export default {
    'img/mobile/events/{id}/gift-{kind}': ({ kind }) =>
        kit.iconPicture(256, placed([0, 16], { scale: 0.86 }, kit.chest({ color: GIFT_PAINTS[kind] ?? '#FF5CA8' }))),
    'img/mobile/events/{id}/gifts-background': () => kit.scenePicture(BACKDROP, 0.5, kit.stage({ mood: 'rose' })),
    'img/mobile/events/{id}/box-background': () => kit.scenePicture(BACKDROP, 0.5, kit.stage({ mood: 'night' })),
    'img/mobile/events/{id}/box-closed': () =>
        kit.iconPicture(384, placed([0, 16], { scale: 0.9 }, kit.chest({ color: BOX_PAINT }))),
    'img/mobile/events/{id}/box-open': () =>
        kit.iconPicture(384, placed([0, 16], { scale: 0.9 }, kit.chest({ color: BOX_PAINT, open: true }))),
    'img/mobile/events/{id}/boss-background': () => kit.scenePicture(BACKDROP, 0.5, kit.arena({ mood: 'night' })),
    'img/mobile/events/{id}/box-currency': () => hiddenBox('silver'),
    'img/mobile/events/{id}/collected-currency': () => hiddenBox('gold'),
};
