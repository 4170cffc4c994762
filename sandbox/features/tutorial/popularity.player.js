// Where the popularity steps of the first play can begin.
import { STATS, trainingOf } from '#features/popularity/stats.js';
import { withFirstPet } from './pets.player.js';

/** What the stats' chapter leaves her: five stats trained twice with fashion points, for one who trained none. */
export function withFirstTrainings(player) {
    const stats = STATS.filter((stat) => stat !== 'loyalty');
    if (stats.some((stat) => trainingOf(player, stat).fashion > 0)) return;
    for (const stat of stats) trainingOf(player, stat).fashion = 2;
}

export const presets = {
    /** At the first stat, none trained with fashion points yet, and enough of them for all five. */
    atPopularity: (player) => {
        player.tutorial.current = 200067;
        withFirstPet(player);
        for (const training of Object.values(player.popularity.trained)) training.fashion = 0;
        player.fashionPoints = 400;
    },
    /** At the last of the five stats, the four before trained: once it is, the guide leads her on to loyalty. */
    atGenerosity: (player) => {
        player.tutorial.current = 200071;
        withFirstPet(player);
        for (const [stat, training] of Object.entries(player.popularity.trained)) training.fashion = stat === 'generosity' ? 0 : 2;
        player.fashionPoints = 400;
    },
    /** At the stats with all five trained already: the guide goes straight to loyalty and her pet. */
    atLoyalty: (player) => {
        player.tutorial.current = 200067;
    },
};
