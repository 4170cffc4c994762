import { clock, HOUR } from '#sandbox';

export const REST_AFTER_TRAINING = HOUR;
export const FINISH_NOW_PRICE = 3;

export const fresh = () => ({ petsRestUntil: 0 });

const isResting = (player) => player.petsRestUntil > clock.now();

export const canTrain = (player, pet) => !isResting(player) && pet.loyalty < pet.maxLoyalty;

export const petsInfo = (player) => ({
    prices: { remove_train_cooldown: String(FINISH_NOW_PRICE) },
    training: isResting(player) && {
        totalTime: String(REST_AFTER_TRAINING),
        timeLeft: String(clock.until(player.petsRestUntil)),
    },
});

const hasTraining = (player) => player.pets.some((pet) => canTrain(player, pet));

export const profile = (player) => ({ pet_actions: hasTraining(player) });

export const badges = (player) => ({ pet_available_train: hasTraining(player) });
