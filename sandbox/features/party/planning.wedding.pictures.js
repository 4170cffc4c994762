// The pictures of the wedding's later steps: the three drinks and the three foods, the ring boards of the engagement
// and the wedding, the bouquet's garden and the toast over the banquet that the glasses' puzzle cuts up.

import { fill, glow, placed, stroke } from '#art/figures/drawing/svg.js';
import {
    gem, glints, gloss, iconPicture, outlined, partyRoom, rings, scenePicture, shadow, weddingStep,
} from '#art/scenes/index.js';

const BACKDROP = [1024, 1792];
const ROOM = [1340, 630];
const PUZZLE = [1000, 1000];

/** A glass of the drink: a cocktail's cone, a punch bowl's cup, a wine glass's tulip. */
const GLASSES = {
    1: { cup: 'M-70 -70L70 -70L0 20Z', liquid: 'M-56 -58L56 -58L0 8Z', color: '#FF6FA8', metal: 'ice' },
    2: { cup: 'M-90 -30Q-90 60 0 60Q90 60 90 -30Z', liquid: 'M-80 -18Q-78 48 0 48Q78 48 80 -18Z', color: '#FF9A3C', metal: 'ice' },
    3: { cup: 'M-56 -80Q-70 10 0 20Q70 10 56 -80Z', liquid: 'M-58 -40Q-62 6 0 12Q62 6 58 -40Z', color: '#D94A7A', metal: 'ice' },
};

function drink(key) {
    const glass = GLASSES[key];
    return iconPicture(
        256,
        glow([0, 0], 120, 110, '#FFF2F8', 0.8),
        fill(glass.liquid, glass.color),
        stroke(glass.cup, '#9FB8D8', 6),
        stroke('M0 20V92M-40 96H40', '#9FB8D8', 8),
        gloss('M-40 -60Q-46 -20 -24 0', 5, 0.7),
        gem([40, -78], 12, key === '1' ? 'red' : 'gold'),
    );
}

/** A dish under its silver dome, with the food's colour on the plate. */
const FOODS = { 1: '#F2B35B', 2: '#7FBF6A', 3: '#E86A6A' };

function food(key) {
    return iconPicture(
        256,
        glow([0, 10], 120, 100, '#FFF6EC', 0.8),
        outlined('M-110 40Q0 90 110 40Q0 70 -110 40Z', 'ice'),
        fill('M-80 36Q0 60 80 36Q60 10 0 8Q-60 10 -80 36Z', FOODS[key]),
        outlined('M-84 30Q-84 -70 0 -74Q84 -70 84 30Z', 'silver'),
        gloss('M-56 -10Q-52 -46 -20 -58', 7, 0.6),
        gem([0, -84], 12, 'gold'),
        glints([-120, -120, 240, 240], 4, '#FFFFFF', Number(key), 10),
    );
}

/** A champagne flute about its foot, 256 units tall: the glass, the wine in it and its streak of light. */
function flute() {
    return [
        outlined('M-46-256Q-52-150 0-118Q52-150 46-256Z', 'ice', 5),
        outlined('M-42-214Q-44-150 0-128Q44-150 42-214Z', 'amber', 4),
        outlined('M-7-120H7V-18H-7Z', 'ice', 4),
        outlined('M-56-6Q0-34 56-6Q0 10-56-6Z', 'ice', 4),
        gloss('M-30-240Q-34-180-18-150', 7, 0.7),
    ];
}

/** The glasses' picture: two flutes that touch over the banquet's tables, under a garland of lights. */
function toast([width, height]) {
    return [
        weddingStep({ step: 'banquet', size: [width, height] }),
        shadow([width / 2, height * 0.8], width * 0.5, 0.3),
        placed([width * 0.4, height * 0.8], { angle: 12, scale: width / 560 }, flute()),
        placed([width * 0.6, height * 0.8], { angle: -12, scale: width / 560 }, flute()),
        glints([width * 0.3, height * 0.22, width * 0.4, height * 0.2], 6, '#FFFFFF', 3, width / 30),
    ];
}

export default {
    'img/layout/party-center/drink{key}': ({ key }) => GLASSES[key] && drink(key),
    'img/layout/party-center/food{key}': ({ key }) => FOODS[key] && food(key),
    'img/layout/party-center/board-img': () => scenePicture(ROOM, 0.75, partyRoom({ kind: 'ball' })),
    'img/layout/party-center/weddings/st2-rings': () => iconPicture(384, rings()),
    'img/layout/party-center/weddings/st21-1/st21-1-bg': () =>
        scenePicture(BACKDROP, 0.5, weddingStep({ step: 'ceremony' })),
    'img/layout/party-center/weddings/st21-3/bg': () => scenePicture(PUZZLE, 0.8, toast(PUZZLE)),
    'img/layout/party-center/weddings/st21-3/preview': () => scenePicture(PUZZLE, 0.25, toast(PUZZLE)),
};
