// The clubs of the town. Like the ladies, a club keeps its id for ever. Club 1 has a member of every role, and is
// where the veteran belongs; the others are led by one lady each, and club 2 has a vice president as well.

// Logos are sprites of the client's own sheet: a back of 6 designs in 8 colours, a front of 12 in 4.
const BACKS = { designs: 6, colors: 8 };
const FRONTS = { designs: 12, colors: 4 };

const NAMES = [
    'Velvet Rose',
    'Midnight Couture',
    'Silk & Pearls',
    'نادي الياسمين',
    'The Golden Hour',
    'Cherry Blossom Society',
    'Diamonds Are Forever',
    'Lace and Lipstick',
    'أميرات الشرق',
    'Moonlight Muses',
    'The Tea Party',
    'Petite Étoile',
    'Champagne Dreams',
    'Kimono Garden',
    'Royal Velvet Ballroom Society of Extraordinary Ladies',
    'زهرة الصحراء',
    'Mademoiselle',
    'Scarlett Letter',
    'Pastel Parade',
    'Lotus Lounge',
    'Sugar Plum',
    'Flamenco Fire',
    'ليالي القمر',
    'English Roses',
    'Jazz Age',
    'Bonjour Chérie',
    'Iron Ladies',
    'Sunset Boulevard',
    'Angels of Style',
    'Sakura Sisters',
    '<Glam> & Co',
];

const wrap = (value, count) => (value % count) + 1;

function logoOf(id) {
    const big = { name: 'back', num: wrap(id * 5, BACKS.designs), color: wrap(id * 3, BACKS.colors) };
    const small = { name: 'front', num: wrap(id * 7, FRONTS.designs), color: wrap(id, FRONTS.colors) };
    return { big, small: { ...small, left: 32, top: 30 } };
}

export const CLUBS = NAMES.map((name, index) => {
    const id = index + 1;
    return {
        id,
        name,
        level: id === 1 ? 30 : 1 + ((id * 13) % 40),
        prestige: id === 1 ? 48200 : 500 + ((id * 7919) % 30000),
        logo: logoOf(id),
        about: id === 1 ? 'Friday gowns, Sunday brunch. Vote for your sisters!' : null,
    };
});
