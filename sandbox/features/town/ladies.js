// The other ladies of the town, as a table. Ids are for ever: journeys and saved players name them, so a new lady
// takes a new id at the end and none is ever renumbered. A lady's player id is her lady id less 1000.

import { FRIEND, IGNORE, MEMBER, OPPONENT, PRESIDENT, VICE } from './roles.js';

const [KITTEN, PUPPY, BUNNY] = [1, 2, 3];
const [CANT_ENGAGE, CAN_ENGAGE, ENGAGED, MARRIED] = [0, 1, 2, 3];

// What a lady wrote about herself is hers: it is shown as she wrote it, in her own language.
const ABOUT = {
    runway: 'Runway first, coffee second. Ask me about vintage gowns!',
    quiet: null,
    long:
        'I collect silk scarves from every city I visit, and I have a story for each of them. My club is my ' +
        'family: we dress up every Friday, we vote for each other on the podium, and we never miss a party. ' +
        'If you like pearls, soft pinks and old films, write to me. I answer every message, sooner or later!',
    arabic: 'أحب الفساتين الطويلة والعطور الشرقية. نادينا يرحب بكل أنيقة!',
    markup: '<i>Not</i> a tag, just my style: 5 < 6 & "quotes" stay.',
    pets: 'Three pets, one sofa, zero regrets.',
    cars: 'Fast cars and slow dances.',
};

// [lady id, name, level, look seed, boyfriend, pets, cars, club, role, about]
// A boyfriend is [name, look seed, engagement]; a pet is [name, kind, colour]; cars are ids of the garage.
const ROWS = [
    [2101, 'Isabella', 15, 101, ['Adrian', 22, MARRIED], [['Duchess', KITTEN, 65]], [1], 1, PRESIDENT, 'runway'],
    [2102, 'Camille', 34, 102, ['Julien', 31, ENGAGED], [['Biscuit', PUPPY, 74]], [2, 3], 1, VICE, 'pets'],
    [2103, 'ليلى', 27, 103, ['كريم', 44, CAN_ENGAGE], [], [1], 1, VICE, 'arabic'],
    [2104, '<b>Zoë & "Mia"</b>', 19, 104, null, [['Clover', BUNNY, 1]], [], 1, MEMBER, 'markup'],
    [
        2105,
        'Maximiliana Evangelina de la Rosa-Whitmore',
        42,
        105,
        ['Sebastian', 12, CANT_ENGAGE],
        [
            ['Marmalade', KITTEN, 47],
            ['Truffle', PUPPY, 26],
            ['Mochi', BUNNY, 75],
        ],
        [1, 2, 3],
        1,
        MEMBER,
        'long',
    ],
    [2106, 'Aurélie', 22, 106, ['Mateo', 27, CAN_ENGAGE], [], [], 1, MEMBER, 'quiet'],
    [2107, 'نور الهدى', 31, 107, null, [['قطن', KITTEN, 17]], [3], 1, MEMBER, 'arabic'],
    [2108, 'Sophia', 12, 108, ['Theo', 20, CANT_ENGAGE], [], [], 1, MEMBER, 'runway'],
    [2109, 'Penelope', 50, 109, ['Rafael', 26, MARRIED], [['Shadow', KITTEN, 50]], [2], 2, PRESIDENT, 'cars'],
    [2110, 'Chloé', 18, 110, null, [], [], 2, VICE, 'quiet'],
    [2111, 'Anastasia', 45, 111, ['Felix', 10, ENGAGED], [['Pearl', BUNNY, 37]], [1, 3], 3, PRESIDENT, 'long'],
    [2112, 'ياسمين', 38, 112, ['عمر', 35, CAN_ENGAGE], [['لؤلؤة', PUPPY, 22]], [2], 4, PRESIDENT, 'arabic'],
    [2113, 'Genevieve', 29, 113, null, [], [3], 5, PRESIDENT, 'runway'],
    [2114, 'Mei', 8, 114, null, [['Bao', PUPPY, 65]], [], 6, PRESIDENT, 'pets'],
    [2115, 'Valentina', 55, 115, ['Lucas', 29, MARRIED], [['Nutmeg', KITTEN, 47]], [1, 2], 7, PRESIDENT, 'cars'],
    [2116, 'Harper', 14, 116, ['Oliver', 15, CANT_ENGAGE], [], [], 8, PRESIDENT, 'quiet'],
    [2117, 'فاطمة الزهراء', 33, 117, ['يوسف', 40, ENGAGED], [], [3], 9, PRESIDENT, 'arabic'],
    [2118, 'Ophelia', 24, 118, null, [['Luna', BUNNY, 28]], [], 10, PRESIDENT, 'runway'],
    [2119, 'Beatrix', 40, 119, ['Henry', 18, CAN_ENGAGE], [], [2], 11, PRESIDENT, 'long'],
    [2120, 'Ines', 6, 120, null, [], [], 12, PRESIDENT, 'quiet'],
    [2121, 'Marguerite', 36, 121, ['Louis', 24, MARRIED], [['Praline', PUPPY, 26]], [1], 13, PRESIDENT, 'pets'],
    [2122, 'Yuki', 21, 122, null, [['Sakura', KITTEN, 65]], [], 14, PRESIDENT, 'runway'],
    [2123, 'Rosalind', 47, 123, ['Edward', 33, ENGAGED], [], [2, 3], 15, PRESIDENT, 'cars'],
    [2124, 'سلمى', 16, 124, null, [], [], 16, PRESIDENT, 'arabic'],
    [2125, 'Delphine', 28, 125, ['Hugo', 11, CAN_ENGAGE], [['Figaro', KITTEN, 17]], [1], 17, PRESIDENT, 'quiet'],
    [2126, 'Scarlett', 60, 126, ['Maxime', 37, MARRIED], [['Ruby', PUPPY, 74]], [1, 2, 3], 18, PRESIDENT, 'long'],
    [2127, 'Elodie', 11, 127, null, [], [], 19, PRESIDENT, 'runway'],
    [2128, 'Priya', 26, 128, ['Arjun', 42, CANT_ENGAGE], [], [3], 20, PRESIDENT, 'pets'],
    [2129, 'Clementine', 39, 129, null, [['Pip', BUNNY, 1]], [2], 21, PRESIDENT, 'quiet'],
    [2130, 'Lucía', 20, 130, ['Diego', 16, CAN_ENGAGE], [], [], 22, PRESIDENT, 'runway'],
    [2131, 'رنا', 44, 131, ['سامي', 28, MARRIED], [['عسل', KITTEN, 50]], [1], 23, PRESIDENT, 'arabic'],
    [2132, 'Florence', 9, 132, null, [], [], 24, PRESIDENT, 'quiet'],
    [2133, 'Josephine', 52, 133, ['William', 21, ENGAGED], [['Bijou', PUPPY, 22]], [2], 25, PRESIDENT, 'cars'],
    [2134, 'Noémie', 17, 134, null, [], [], 26, PRESIDENT, 'pets'],
    [2135, 'Wilhelmina Augusta', 35, 135, ['Frederick', 13, CANT_ENGAGE], [], [3], 27, PRESIDENT, 'long'],
    [2136, 'Amara', 23, 136, null, [['Kiwi', BUNNY, 75]], [], 28, PRESIDENT, 'runway'],
    [2137, 'Seraphina', 48, 137, ['Gabriel', 30, MARRIED], [], [1, 2], 29, PRESIDENT, 'quiet'],
    [2138, 'Hana', 13, 138, null, [], [], 30, PRESIDENT, 'pets'],
    [2139, 'Marisol', 30, 139, ['Antoine', 25, CAN_ENGAGE], [], [3], 31, PRESIDENT, 'cars'],
    [2140, 'Lola', 4, 140, null, [], [], null, null, 'quiet'],
    // The guides: experienced players who help the new ones, listed by the guides panel.
    [2141, 'Aurelia', 96, 141, ['Vincent', 34, MARRIED], [['Opal', KITTEN, 65]], [1, 2, 3], 2, MEMBER, 'long'],
    [2142, 'Margaux', 91, 142, ['Julien', 19, MARRIED], [['Fudge', PUPPY, 26]], [2], 3, MEMBER, 'runway'],
    [2143, 'Isolde', 86, 143, ['Tristan', 38, ENGAGED], [], [1], null, null, 'quiet'],
    [2144, 'Noor', 81, 144, ['Malik', 41, MARRIED], [['Amber', BUNNY, 37]], [3], 4, MEMBER, 'arabic'],
    [2145, 'Celestine', 76, 145, null, [['Comet', KITTEN, 50]], [1, 2], 2, MEMBER, 'cars'],
    [2146, 'Paloma', 71, 146, ['Diego', 16, CAN_ENGAGE], [], [3], 3, MEMBER, 'pets'],
    [2147, 'Saskia', 66, 147, null, [], [2], null, null, 'runway'],
    [2148, 'Odette', 61, 148, ['Laurent', 23, MARRIED], [['Swan', BUNNY, 1]], [1], 4, MEMBER, 'long'],
    [2149, 'Leonora', 56, 149, null, [], [], 2, MEMBER, 'quiet'],
    [2150, 'Imogen', 51, 150, ['Oscar', 14, ENGAGED], [['Toffee', PUPPY, 74]], [3], 3, MEMBER, 'cars'],
    [2151, 'Thandie', 46, 151, null, [], [1], null, null, 'runway'],
    [2152, 'Mirabel', 41, 152, ['Felix', 10, CAN_ENGAGE], [], [], 4, MEMBER, 'pets'],
];

/** The first of the guides, who follow one another in the table. */
export const FIRST_GUIDE = 2141;

export const LADIES = ROWS.map(([id, name, level, seed, boyfriend, pets, cars, club, role, about], index) => ({
    id,
    playerId: id - 1000,
    name,
    level,
    seed,
    boyfriend: boyfriend && { name: boyfriend[0], seed: boyfriend[1], status: boyfriend[2] },
    pets: pets.map(([petName, body, color], n) => ({ id: id * 10 + n + 1, name: petName, body, color })),
    cars,
    club,
    role,
    about: ABOUT[about],
    registeredDaysAgo: 30 + ((index * 47) % 700),
}));

const connected = (type, ladyIds) => ladyIds.map((id) => [String(id - 1000), type]);

/** The veteran's connections by player id: friends, the opponents she met in the arena, and the ignored. */
export const VETERAN_CONNECTIONS = Object.fromEntries([
    ...connected(FRIEND, [2101, 2102, 2103, 2104, 2105, 2109, 2111, 2112, 2115, 2117, 2126, 2140]),
    ...connected(OPPONENT, [2113, 2119, 2123, 2133]),
    ...connected(IGNORE, [2127, 2134]),
]);

export { CAN_ENGAGE, CANT_ENGAGE, ENGAGED, MARRIED };
