import { plainLook } from '#art/figures/index.js';
import { newPet } from '#features/avatar/catalogue.js';

// Where the pets' steps of the first play can begin.
export const presets = {
    /** At the first pet, with none yet. */
    atPetShop: (player) => {
        player.tutorial.current = 200059;
        Object.assign(player, { pets: [], defaultPetId: 0, hasPet: false });
    },
    /** At the first pet, with the shop's first one hers already, as a deal of the VIP shop gives it. */
    atPetShopOwningOne: (player) => {
        player.tutorial.current = 200059;
        Object.assign(player, { pets: [newPet(1, 'Stella', plainLook('pet'))], defaultPetId: 1 });
    },
    /** At the first training of her pet, rested. */
    atPetTraining: (player) => {
        player.tutorial.current = 200072;
        player.petsRestUntil = 0;
    },
};
