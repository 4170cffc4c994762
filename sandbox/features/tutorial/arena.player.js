// Where the arena's chapter of the first play can begin.
import { energyOf, spendEnergy } from '#features/player/energy.js';
import { withFirstPet } from './pets.player.js';
import { withFirstTrainings } from './popularity.player.js';

// The chapters before have left her a pet and trained stats, with which her guided duels are won.
const at = (player, quest) => {
    player.tutorial.current = quest;
    withFirstPet(player);
    withFirstTrainings(player);
};

export const presets = {
    /** At the first duel, a win short of level 2. */
    atArena: (player) => {
        at(player, 200073);
        Object.assign(player, { level: 1, experience: 90 });
        player.arena.duels = 0;
    },
    /** At the first booster, past the first win. */
    atBoosters: (player) => {
        at(player, 200074);
        Object.assign(player, { level: 2, experience: 14 });
        player.arena.duels = 1;
    },
    /** A win short of level 3. */
    atLevelThree: (player) => {
        at(player, 200080);
        Object.assign(player, { level: 2, experience: 190 });
        player.arena.duels = 1;
    },
    /** At the step that leads her to level 3, which richer purchases before have brought her to already. */
    atLevelThreeReached: (player) => {
        at(player, 200080);
        Object.assign(player, { level: 3, experience: 10 });
        player.arena.duels = 1;
    },
    /** At level 3 with two duels left in her. */
    atSpendEnergy: (player) => {
        at(player, 200081);
        Object.assign(player, { level: 3, experience: 10 });
        player.arena.duels = 8;
        spendEnergy(player, 'arena', Math.max(0, energyOf(player, 'arena') - 2));
    },
};
