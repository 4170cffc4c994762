import { ACHIEVEMENTS } from './catalogue.js';
import { describeStage, waiting } from './stages.js';

/** Stages claimed, by achievement, and the counts of what no other feature keeps. */
export const fresh = () => ({
    achievementsClaimed: {},
    achievementScores: { items: 0, furniture: 0, winter: 0, comments: 0 },
});

export const veteran = () => ({
    // The veteran has finished the club's only stage, and waits for the last reward of her wardrobe and for others
    // in every category.
    achievementsClaimed: { 1: 2, 2: 1, 4: 1, 5: 2, 8: 1, 10: 1 },
    achievementScores: { items: 140, furniture: 12, winter: 3, comments: 2 },
});

export const presets = {
    'achievements-claimed': (player) =>
        ACHIEVEMENTS.forEach((each) => {
            player.achievementsClaimed[each.id] = Math.max(0, ...waitingStages(player, each));
        }),
};

function waitingStages(player, achievement) {
    const claimed = player.achievementsClaimed[achievement.id] ?? 0;
    const score = achievement.score(player);
    return achievement.stages.map((stage, index) => (score >= stage.required ? index + 1 : claimed));
}

/** The achievements whose rewards wait, each counted once, as the home screen's badge counts them. */
export const badges = (player) => ({
    unclaimed_achievements_info: Object.fromEntries(
        ACHIEVEMENTS.map((each) => [String(each.id), waiting(player, each) ? '1' : '0']),
    ),
});

export { describeStage };
