import { clock, DAY } from '#sandbox';
import { actionsWith, describeAction } from './actions.js';
import { boyOf, BOYS, describeRewards, GIFT_GOAL, giftLevelOf, newBoyfriend, relationshipOf } from './boys.js';

const ENGAGEMENT_BONUS = 5;
const A_WHILE = 12 * DAY;

/** The gift score that she had reached with each boy whom she left, by his id. */
export const fresh = () => ({ formerBoyfriends: {} });

export const presets = {
    dating: (player) => (player.boyfriend = newBoyfriend(BOYS[0], { giftScore: 14 })),
    aboutToPropose: (player) => (player.boyfriend = newBoyfriend(BOYS[0], { giftScore: GIFT_GOAL, happiness: 100 })),
    completedBoyfriend: (player) => (player.boyfriend = newBoyfriend(BOYS[2], { giftScore: GIFT_GOAL })),
};

export function boyfriendInfo({ boyfriend }) {
    const boy = boyOf(boyfriend);
    const { happiness, giftScore, since } = relationshipOf(boyfriend);
    const together = String(since === null ? A_WHILE : clock.now() - since);
    return {
        id: String(boy.id),
        status_engagement: String(boyfriend.status),
        profession: boy.job,
        bonus_type: boy.stat,
        bonus_popularity_engaged: String(ENGAGEMENT_BONUS),
        happiness: String(happiness),
        happiness_progress: String(happiness),
        gift_score: String(giftScore),
        gift_goal: String(GIFT_GOAL),
        progress: String(giftLevelOf(giftScore)),
        time_since_connected: together,
        time_since_engaged: together,
        actions: Object.fromEntries(actionsWith(boyfriend).map((each, i) => [each.name, describeAction(each, i)])),
        rewards: describeRewards(boy),
    };
}

/** 1 while he waits for a kiss, 2 for a call, else 0. */
const wishOf = ({ boyfriend }) =>
    boyfriend ? 1 + actionsWith(boyfriend).findIndex(({ hours, wait }) => hours > 0 && wait === 0) : 0;

export const profile = (player) => ({ boyfriend_actions: String(wishOf(player)) });

export const badges = (player) => ({ boyfriend_available_action: wishOf(player) > 0 });
