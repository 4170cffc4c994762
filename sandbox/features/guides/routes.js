import { flatPath } from '#art/figures/index.js';
import { lookOfLady } from '#features/avatar/catalogue.js';
import { address, keyed } from '#sandbox';

const FIRST_ID = 2101;
const NAMES = 'Aurelia Margaux Isolde Noor Celestine Paloma Saskia Odette Leonora Imogen Thandie Mirabel'.split(' ');
const CLUBS = ['Velvet Society', 'The Gilded Hour', '', 'Maison Rose'];

const logoOf = (club) => ({
    1: { name: 'back', num: String(club + 1), color: String(2 * club + 1) },
    2: { name: 'front', num: String(3 * club + 1), color: '1', left: '32', top: '30' },
});

function describeGuide(player, id) {
    const place = id - FIRST_ID;
    const club = place % CLUBS.length;
    return {
        lady_id: String(id),
        lady_name: NAMES[place],
        avatar: address.picture(flatPath(lookOfLady(player, id), 'head')),
        lady_level: String(96 - 5 * place),
        guild_name: CLUBS[club],
        guild_logo: CLUBS[club] ? logoOf(club) : false,
        online: place < 4 ? '1' : '0',
    };
}

export default {
    'friends/guides/info'(player) {
        const guides = NAMES.map((name, place) => ({ id: FIRST_ID + place }));
        return keyed(guides, ({ id }) => describeGuide(player, id));
    },
};
