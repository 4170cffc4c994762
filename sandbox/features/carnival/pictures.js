import * as kit from '#art/scenes/index.js';
import { times } from '#art/figures/drawing/geometry.js';
import { placed } from '#art/figures/drawing/svg.js';

const fan = (mood) =>
    times(3, (i) => placed([(i - 1) * 48, 16], { angle: (i - 1) * 14, scale: 0.62 }, kit.cardBack({ mood })));

export default {
    'img/mobile/lucky-cards/{id}/card-back': () => kit.cardPicture(216, kit.cardBack({ mood: 'gala' })),
    'img/mobile/lucky-cards/{id}/cards': () => kit.iconPicture(256, fan('rose')),
    'img/mobile/lucky-cards/{id}/clock': () => kit.iconPicture(128, kit.coin({ metal: 'gold', mark: 'star' })),
};
