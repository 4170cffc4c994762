// The pageant's quests of the first play: duels judged, a first duel entered, its reward collected and the duel
// reviewed. The pageant's requests carry the tutorial's marks while the guide leads her.
export const JUDGINGS = 2;

const isMarked = (name) => (player, fields) => fields.text(name, '') === 'true';
const judgedInStep = (player) => player.tutorial.pageantJudged ?? 0;
const countJudging = (player) => (player.tutorial.pageantJudged = judgedInStep(player) + 1) >= JUDGINGS;

export default {
    200057: {
        order: 570,
        score: JUDGINGS,
        progress: judgedInStep,
        advancesOn: { 'beautypageant/choose/duel/winner': countJudging },
    },
    200058: { order: 580, score: 1, advancesOn: { 'beautypageant/compete': isMarked('is_tutorial_competing') } },
    200062: { order: 620, score: 1, advancesOn: { 'beautypageant/claim/reward': isMarked('complete_claim_action') } },
    200063: { order: 630, score: 1, advancesOn: { 'beautypageant/review/duel': isMarked('complete_review_action') } },
};
