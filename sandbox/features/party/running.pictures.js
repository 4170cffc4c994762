// The bonuses of a running party's program.

import { iconPicture, symbol } from '#art/scenes/index.js';

export default {
    'img/party/bonus/{name}': () => iconPicture(256, symbol('lipstick', { mood: 'rose' })),
};
