import * as kit from '#art/scenes/index.js';
import { times } from '#art/figures/drawing/geometry.js';
import { placed, stroke } from '#art/figures/drawing/svg.js';

const fan = (mood) =>
    times(3, (i) => placed([(i - 1) * 48, 16], { angle: (i - 1) * 14, scale: 0.62 }, kit.cardBack({ mood })));

const CIRCLE = 'M0-92A92 92 0 1 1 0 92A92 92 0 1 1 0-92Z';
const FACE = 'M0-72A72 72 0 1 1 0 72A72 72 0 1 1 0-72Z';

/** The clock of a limited deck: a gold ring round a pale face, its hands at ten past ten. */
const clock = () => [
    kit.outlined(CIRCLE, 'gold', 6),
    kit.outlined(FACE, 'blush', 3),
    stroke('M0 0L-34-30M0 0L0-54', '#45104F', 12),
    kit.gloss('M-56-40Q-40-70-6-78', 8),
    kit.glint([72, -80], 18, '#FFFFFF'),
];

export default {
    'img/mobile/lucky-cards/{id}/card-back': () => kit.cardPicture(216, kit.cardBack({ mood: 'gala' })),
    'img/mobile/lucky-cards/{id}/cards': () => kit.iconPicture(256, fan('rose')),
    'img/mobile/lucky-cards/{id}/clock': () => kit.iconPicture(128, clock()),
};
