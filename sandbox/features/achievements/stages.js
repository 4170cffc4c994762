import { address } from '#sandbox';

/** What the client calls the stage's state: under way, begun, its reward waits, claimed. */
export const [UNDER_WAY, BEGUN, WAITS, CLAIMED] = ['0', '1', '4', '5'];

export const claimedOf = (player, achievement) => player.achievementsClaimed[achievement.id] ?? 0;

/** Whether the reward of its current stage waits to be claimed. */
export function waiting(player, achievement) {
    const claimed = claimedOf(player, achievement);
    const stage = achievement.stages[claimed];
    return Boolean(stage) && achievement.score(player) >= stage.required;
}

export const questIdOf = (achievement, stageIndex) => String(achievement.id * 100 + stageIndex + 1);

/** The achievement at its current stage, as the list and a claim answer describe it. */
export function describeStage(player, achievement) {
    const claimed = claimedOf(player, achievement);
    const finished = claimed >= achievement.stages.length;
    const index = Math.min(claimed, achievement.stages.length - 1);
    const stage = achievement.stages[index];
    const score = achievement.score(player);
    const status = finished ? CLAIMED : score >= stage.required ? WAITS : score > 0 ? BEGUN : UNDER_WAY;
    const percent = finished ? 100 : Math.min(100, Math.floor((score * 100) / stage.required));
    return {
        completed_score: String(Math.min(score, stage.required)),
        completed_stages: String(claimed),
        current_stage: String(index + 1),
        progress_percentage: String(percent),
        thumb: address.picture(`img/achievements-thumbs/${achievement.key}.png`),
        description: achievement.text.replace('{0}', stage.required),
        quest_id: questIdOf(achievement, index),
        is_completed: finished ? 'True' : 'False',
        total_stages: String(achievement.stages.length),
        current_achievement: {
            required_score: String(stage.required),
            status,
            category_name: achievement.category,
            reward: { type: stage.reward.type, amount: String(stage.reward.amount) },
        },
    };
}
