import { describePet, petById, wear, wornFeatures } from '#features/avatar/catalogue.js';
import { charge, clock, DIAMONDS, DOLLARS, found, keyed, ok, refuse } from '#sandbox';
import { canTrain, FINISH_NOW_PRICE, REST_AFTER_TRAINING } from './player.js';
import { describeOffer, isLeftToBuy, petFrom, STORE } from './store.js';

const COLOR_PRICE = 5;

const petOf = (player, fields) => petById(player, fields.number('pet_id'));
const chosenColor = (colors, fields) => found(colors.find((color) => color === fields.number('color')), 'colour');

const describeOwned = (pet) => ({
    ...describePet(pet),
    min_level: String(STORE.find(({ id }) => id === pet.id)?.level ?? 0),
});

export default {
    'pets/get/list': (player) => ok({ pets: keyed(player.pets, describeOwned) }),
    'pets/get/store': (player) => keyed(STORE.filter((offer) => isLeftToBuy(player, offer)), describeOffer),

    'pets/buy'(player, fields) {
        const offer = found(STORE.find(({ id }) => id === fields.number('pet_id')), 'pet');
        if (!isLeftToBuy(player, offer)) refuse('This pet lives with you already.');
        if (player.level < offer.level) refuse(`This pet waits for level ${offer.level}.`);
        charge(player, offer.price, offer.currency);
        player.pets.push(petFrom(offer, chosenColor(offer.colors, fields)));
        player.defaultPetId ||= offer.id;
    },

    'pets/train'(player, fields) {
        const pet = petOf(player, fields);
        if (!canTrain(player, pet)) refuse(`${pet.name} cannot train now.`);
        charge(player, Number(describePet(pet).train_price), DOLLARS);
        pet.loyalty += 1;
        player.petsRestUntil = clock.now() + REST_AFTER_TRAINING;
        const info = {
            newPrice: describePet(pet).train_price,
            newLoyalty: String(pet.loyalty),
            newLoyaltyProgress: String((100 * pet.loyalty) / pet.maxLoyalty),
            newTotalLoyalty: String(player.pets.reduce((sum, { loyalty }) => sum + loyalty, 0)),
            lockTime: String(REST_AFTER_TRAINING),
        };
        return ok({ message: 'loyalty_trained', info });
    },

    'pets/remove/train/cooldown'(player) {
        if (player.petsRestUntil > clock.now()) charge(player, FINISH_NOW_PRICE, DIAMONDS);
        player.petsRestUntil = 0;
    },

    'pets/change/name'(player, fields) {
        const pet = petOf(player, fields);
        pet.name = fields.text('name');
        return ok({ new_name: pet.name });
    },

    'pets/change/color'(player, fields) {
        const pet = petOf(player, fields);
        const [{ item: body }] = wornFeatures(pet);
        charge(player, COLOR_PRICE, DIAMONDS);
        wear(pet, body, { color: chosenColor(body.colors, fields) });
    },

    'pets/set/default'(player, fields) {
        player.defaultPetId = petOf(player, fields).id;
    },
};
