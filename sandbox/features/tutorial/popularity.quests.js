// The popularity quests of the first play: five stats trained twice with fashion points.
import { pricesOf, trainingOf } from '#features/popularity/stats.js';

const STATS = ['style', 'creativity', 'devotion', 'beauty', 'generosity'];
/** The fashion trainings of a stat that a quest asks for. */
const TRAININGS = 2;

/** The fashion points that the trainings still to come will cost her. */
const pointsNeeded = (player) =>
    STATS.reduce((sum, stat) => {
        const { fp } = pricesOf(player, stat);
        const left = Math.max(0, TRAININGS - trainingOf(player, stat).fashion);
        return sum + Array.from({ length: left }, (_, i) => fp + 5 * i).reduce((a, b) => a + b, 0);
    }, 0);

/** As the first stat's quest begins, her purse is filled up to what the five quests will cost. */
const fillUpPoints = (player) => (player.fashionPoints = Math.max(player.fashionPoints, pointsNeeded(player)));

const quests = Object.fromEntries(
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

quests[200067].onBegin = fillUpPoints;

export default quests;
