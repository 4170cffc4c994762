import { clothesFor, describe } from '#features/avatar/catalogue.js';
import { STORE } from '#features/pets/store.js';

const firstGarment = (figure, type) => {
    const record = describe(clothesFor(figure).find(({ num }) => num <= 3));
    return { giftId: `${type}${record.id.padStart(6, '0')}`, color: Number(record.color) };
};

export const presets = {
    /** She wishes for a garment, one for Julian and a pet: one wish more finishes the step. */
    'planning-three-wishes': (player) => {
        const pet = STORE.find(({ level }) => level > 0);
        player.planning.steps.gifts = {
            completed: false,
            wishes: [
                firstGarment('lady', 1),
                firstGarment('boy', 2),
                { giftId: `5${String(pet.id).padStart(6, '0')}`, color: pet.colors[0] },
            ],
        };
    },
};
