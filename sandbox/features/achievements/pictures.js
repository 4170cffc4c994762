import { iconPicture, symbol, trophy } from '#art/scenes/index.js';

const PICTURES = {
    level: () => trophy({ metal: 'gold', mark: 'star' }),
    duels: () => trophy({ metal: 'silver', mark: 'heart' }),
    pageant: () => trophy({ metal: 'pink', mark: 'gem' }),
    experience: () => symbol('star'),
    dresses: () => symbol('dress'),
    furniture: () => symbol('bag'),
    winter: () => symbol('diamond', { mood: 'ocean' }),
    friends: () => symbol('heart', { mood: 'rose' }),
    comments: () => symbol('lipstick'),
    club: () => symbol('crown', { mood: 'night' }),
};

export default {
    'img/achievements-thumbs/{key}': ({ key }) => PICTURES[key] && iconPicture(256, PICTURES[key]()),
};
