import { partyRoom, scenePicture } from '#art/scenes/index.js';
import { backgroundById } from './backgrounds.js';

const SIZE = [1800, 1000];

function room(id) {
    const background = backgroundById(id);
    return background && partyRoom({ kind: background.kind, mood: background.mood, size: SIZE });
}

export default {
    'img/profile/backgrounds/{id}': ({ id }) => room(id) && scenePicture(SIZE, 0.6, room(id)),
    'img/profile/backgrounds/thumbs/{id}': ({ id }) => room(id) && scenePicture(SIZE, 0.12, room(id)),
};
