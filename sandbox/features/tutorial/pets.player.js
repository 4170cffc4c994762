// Where the pets' steps of the first play can begin.
export const presets = {
    /** At the first pet, with none yet. */
    atPetShop: (player) => {
        player.tutorial.current = 200059;
        Object.assign(player, { pets: [], defaultPetId: 0, hasPet: false });
    },
    /** At the first training of her pet, rested. */
    atPetTraining: (player) => {
        player.tutorial.current = 200072;
        player.petsRestUntil = 0;
    },
};
