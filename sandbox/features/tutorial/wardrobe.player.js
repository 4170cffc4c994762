import { clothesFor, idOf, owns } from '#features/avatar/catalogue.js';
import { withStartingCurrencies } from './boutique.player.js';

// Where the wardrobe's steps can begin.
export const presets = {
    /** At her first look saved in the wardrobe. */
    atWardrobe: (player) => {
        player.tutorial.current = 200053;
        withStartingCurrencies(player);
    },
    /** Favourites and the archive have yet to introduce themselves. */
    unintroducedWardrobe: (player) =>
        (player.introductionsSeen = (player.introductionsSeen ?? []).filter((name) => name !== 'wardrobe')),
    /** Her favourites are at their limit of ten, filled up with clothes that she has not bought. */
    fullFavourites: (player) => {
        const kept = player.lady.favourites;
        const more = clothesFor('lady')
            .filter((item) => !owns(player.lady, item))
            .map(idOf);
        player.lady.favourites = [...kept, ...more].slice(0, 10);
    },
};
