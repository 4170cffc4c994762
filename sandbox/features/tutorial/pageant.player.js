// Where the pageant's steps of the first play can begin.
import { pastDuel } from '#features/pageant/duels.js';

const OPPONENT = 2103;

export const presets = {
    /** At the first judging, with no pass yet. */
    atPageant: (player) => {
        player.tutorial.current = 200057;
        player.tutorial.pageantJudged = 0;
        player.pageantPasses = 0;
    },
    /** At her first duel's reward: the duel is won and waits in her history to be collected. */
    atPageantReward: (player) => {
        player.tutorial.current = 200062;
        player.pageant.duels.unshift(pastDuel(player.pageant.nextDuelId++, OPPONENT, true, false));
    },
};
