// Where the pageant's steps of the first play can begin.
import { pastDuel } from '#features/pageant/duels.js';
import { withStartingCurrencies } from './boutique.player.js';
import { withFirstPet } from './pets.player.js';

const OPPONENT = 2103;

export const presets = {
    /** At the first judging, with no pass and, like a newcomer, no pet yet for the step after. */
    atPageant: (player) => {
        player.tutorial.current = 200057;
        withStartingCurrencies(player);
        player.tutorial.pageantJudged = 0;
        Object.assign(player, { pageantPasses: 0, pets: [], defaultPetId: 0, hasPet: false });
    },
    /** At her first duel's reward: the duel is won and waits in her history to be collected. */
    atPageantReward: (player) => {
        player.tutorial.current = 200062;
        withFirstPet(player);
        player.pageant.duels.unshift(pastDuel(player.pageant.nextDuelId++, OPPONENT, true, false));
    },
};
