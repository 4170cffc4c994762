// Where the salon's step of the first play can begin.
import { withFirstPet } from './pets.player.js';

export const presets = {
    /** At the salon's visit. */
    atSalon: (player) => {
        player.tutorial.current = 200065;
        withFirstPet(player);
    },
};
