// The board event's pictures: the catwalk behind the board and the back of its squares.

import * as kit from '#art/scenes/index.js';

export const boardPictures = {
    'background': () => kit.scenePicture([1024, 1792], 0.5, kit.stage({ mood: 'rose', runway: true, lights: true })),
    'square-back': () => kit.cardPicture(148, kit.cardBack({ mood: 'rose', metal: 'gold' })),
};
