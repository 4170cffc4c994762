// The popularity quests of the first play: five stats trained twice with fashion points.
import { trainingOf } from '#features/popularity/stats.js';

const STATS = ['style', 'creativity', 'devotion', 'beauty', 'generosity'];
/** The fashion trainings of a stat that a quest asks for. */
const TRAININGS = 2;

export default Object.fromEntries(
    STATS.map((stat, index) => [
        200067 + index,
        {
            order: 670 + 10 * index,
            score: TRAININGS,
            progress: (player) => trainingOf(player, stat).fashion,
            advancesOn: { 'popularity/trainFp': (player) => trainingOf(player, stat).fashion >= TRAININGS },
        },
    ]),
);
