import { plainLook } from '#art/figures/index.js';
import { newPet } from '#features/avatar/catalogue.js';

// Where the pets' steps of the first play can begin.
import { pastDuel } from '#features/pageant/duels.js';
import { petFrom, STORE } from '#features/pets/store.js';
import { withStartingCurrencies } from './boutique.player.js';

const OPPONENT = 2103;

/** The chapters after the pet shop find her with the pet that she bought there, as a new player would be. */
export function withFirstPet(player) {
    withStartingCurrencies(player);
    if (player.pets.length > 0) return;
    const [first] = STORE;
    player.pets.push(petFrom(first, first.colors[0]));
    player.defaultPetId = first.id;
}

export const presets = {
    /** At the first pet, with none yet, and the duel that she entered at the pageant won and waiting in her history. */
    atPetShop: (player) => {
        player.tutorial.current = 200059;
        withStartingCurrencies(player);
        Object.assign(player, { pets: [], defaultPetId: 0, hasPet: false });
        player.pageant.duels.unshift(pastDuel(player.pageant.nextDuelId++, OPPONENT, true, false));
    },
    /** At the first pet, with the shop's first one hers already, as a deal of the VIP shop gives it. */
    atPetShopOwningOne: (player) => {
        player.tutorial.current = 200059;
        withStartingCurrencies(player);
        Object.assign(player, { pets: [newPet(1, 'Stella', plainLook('pet'))], defaultPetId: 1 });
    },
    /** At the first training of her pet, rested. */
    atPetTraining: (player) => {
        player.tutorial.current = 200072;
        withFirstPet(player);
        player.petsRestUntil = 0;
    },
};
