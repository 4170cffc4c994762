import { findItem, plainLook, wearing } from '#art/figures/index.js';
import { clothesFor, idOf, levelOf, newPet, newWearer, own, takeOff, wornClothes } from './catalogue.js';

const FIANCE = 2;

/** A look from rows of [category, design, colour]. */
const lookOf = (figure, ...rows) =>
    wearing(plainLook(figure), ...rows.map(([category, num, color]) => ({ category, num, color })));

/** Adds two of every three designs up to a level, in half their colours, which leaves something to shop for. */
function wellStocked(wearer, level = 20) {
    for (const item of clothesFor(wearer.figure).filter((each) => each.num % 3 !== 2 && levelOf(each) <= level)) {
        item.colors.slice(0, Math.ceil(item.colors.length / 2)).forEach((color) => own(wearer, item, color));
    }
    return wearer;
}

export const fresh = () => ({
    lady: newWearer(lookOf('lady', ['hair', 1, 14], ['dress', 1, 72], ['shoes', 2, 74])),
    boyfriend: null,
    pets: [],
    defaultPetId: 0,
});

const VIVIENNE = lookOf(
    'lady',
    ...[['body', 2], ['eyes', 2, 5], ['lips', 2, 13], ['hair', 1, 15], ['eyebrows', 1, 14]],
    ...[['eyelashes', 2, 1], ['eyeshadow', 3, 34], ['rouge', 1, 17]],
    ...[['dress', 4, 49], ['shoes', 2, 74], ['bag', 4, 64], ['bracelet', 1, 74]],
    ...[['necklace', 3, 49], ['earrings', 3, 49], ['coronet', 1, 49]],
);

const FAVOURITES = Object.entries({ dress: 4, coat: 1, shoes: 3 }).map((design) => idOf(findItem('lady', ...design)));

const JULIAN = lookOf(
    'boy',
    ...[['body', 3], ['eyes', 2, 2], ['lips', 2, 9], ['hair', 1, 2], ['eyebrows', 2, 2], ['beard', 1, 2]],
    ...[['shirt', 1, 1], ['pants', 1, 42], ['coat', 1, 42], ['tie', 1, 46], ['shoes', 1, 25], ['bracelet', 1, 18]],
);

const PETS = [
    ['Duchess', 32, lookOf('pet', ['body', 1, 65], ['leash', 2, 10], ['hat', 1, 10], ['skirt', 1, 33])],
    ['Biscuit', 18, lookOf('pet', ['body', 2, 74], ['accessory', 1, 13], ['shirt', 1, 42])],
    ['Clover', 50, lookOf('pet', ['body', 3, 1], ['hat', 3, 69], ['leash', 1, 10])],
];

export const veteran = () => ({
    lady: wellStocked(newWearer(VIVIENNE, { favourites: FAVOURITES })),
    boyfriend: wellStocked(newWearer(JULIAN, { name: 'Julian', status: FIANCE })),
    pets: PETS.map(([name, loyalty, look], index) => wellStocked(newPet(index + 1, name, look, { loyalty }))),
    defaultPetId: 1,
});

export const presets = {
    single: (player) => (player.boyfriend = null),
    petless: (player) => Object.assign(player, { pets: [], defaultPetId: 0 }),
    /** Her pets own no clothes and wear none, so that there is nothing to dress them in. */
    barePets: (player) =>
        player.pets.forEach((pet) => {
            wornClothes(pet).forEach(({ category }) => takeOff(pet, category));
            Object.assign(pet, { owned: newWearer(pet).owned, archived: [] });
        }),
};
