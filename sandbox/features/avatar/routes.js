import { flatPath, randomLook } from '#art/figures/index.js';
import { gather, keyed, ok } from '#sandbox';
import { boyfriendOf, describeAppearance, describeClothes, describePet, lookOfLady, newPet, petById } from './catalogue.js';

const petsOfLady = (player, ladyId) =>
    ladyId === player.ladyId ? player.pets : [newPet(ladyId, 'Pearl', randomLook('pet', ladyId), { loyalty: 24 })];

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
