import { flatPath } from '#art/figures/index.js';
import { ladyById, petLookOf } from '#features/town/cast.js';
import { gather, keyed, ok } from '#sandbox';
import { boyfriendOf, describeAppearance, describeClothes, describePet, lookOfLady, newPet, petById } from './catalogue.js';

/** Hers, or those of a lady of the town. */
function petsOfLady(player, ladyId) {
    if (ladyId === player.ladyId) return player.pets;
    const lady = ladyById(ladyId);
    return lady ? lady.pets.map((pet) => newPet(pet.id, pet.name, petLookOf(pet), { loyalty: 24 })) : [];
}

export default {
    'lady/appearance': (player) => ok({ appearance: describeAppearance(player.lady) }),
    'lady/clothes/my': (player) => ok({ clothes: describeClothes(player.lady) }),
    'lady/images': (player, fields) => [flatPath(lookOfLady(player, fields.number('lady_id')))],

    'boyfriend/appearance': (player) => ok({ appearance: describeAppearance(boyfriendOf(player)) }),
    'boyfriend/clothes/my': (player) => ok({ clothes: describeClothes(boyfriendOf(player)) }),
    'boyfriend/get/my'(player) {
        const { boyfriend } = player;
        if (!boyfriend) return {};
        return { name: boyfriend.name, appearance: [flatPath(boyfriend)], ...gather('boyfriendInfo', player) };
    },

    'pets/get/pet': (player, fields) => ok(describePet(petById(player, fields.number('pet_id')))),
    'pets/get/info': (player, fields) =>
        ok({ pets: keyed(petsOfLady(player, fields.number('lady_id')), describePet), ...gather('petsInfo', player) }),
};
