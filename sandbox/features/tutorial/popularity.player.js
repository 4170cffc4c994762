// Where the popularity steps of the first play can begin.
import { withFirstPet } from './pets.player.js';

export const presets = {
    /** At the first stat, none trained with fashion points yet, and enough of them for all five. */
    atPopularity: (player) => {
        player.tutorial.current = 200067;
        withFirstPet(player);
        for (const training of Object.values(player.popularity.trained)) training.fashion = 0;
        player.fashionPoints = 400;
    },
    /** At the stats with all five trained already: the guide goes straight to loyalty and her pet. */
    atLoyalty: (player) => {
        player.tutorial.current = 200067;
    },
};
