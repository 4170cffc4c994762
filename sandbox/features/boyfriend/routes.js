import { flatPath } from '#art/figures/index.js';
import { boyfriendOf, describe, gain, imageUrls } from '#features/avatar/catalogue.js';
import { charge, clock, DIAMONDS, DOLLARS, EMERALDS, found, keyed, ok, refuse } from '#sandbox';
import { actionsWith, startCoolDown } from './actions.js';
import {
    boyOf,
    BOYS,
    CAN_ENGAGE,
    describeRewards,
    ENGAGED,
    GIFT_BONUSES,
    GIFT_GOAL,
    giftLevelOf,
    giftsOf,
    lookOfBoy,
    newBoyfriend,
    relationshipOf,
} from './boys.js';

const RENAME_PRICE = 50;
const FULL_HAPPINESS = 100;
const PROPOSAL = '3';

const scoreWith = (player, boy) => player.formerBoyfriends[boy.id] ?? 0;

function wantsToPropose(boyfriend) {
    const { happiness, giftScore } = relationshipOf(boyfriend);
    return boyfriend.status === CAN_ENGAGE && happiness === FULL_HAPPINESS && giftScore === GIFT_GOAL;
}

const describeVisitor = (player, boy) => ({
    id: String(boy.id),
    name: boy.name,
    image: flatPath(lookOfBoy(boy)),
    bonus_type: boy.stat,
    ...Object.fromEntries(GIFT_BONUSES.map((amount, level) => [`gift_amount_${level + 1}`, String(amount)])),
    progress: String(giftLevelOf(scoreWith(player, boy))),
    rewards: describeRewards(boy),
});

/** Hands over the gift of a level, from 0, and returns the members that announce it. */
function giveGift(player, level) {
    const boy = boyOf(player.boyfriend);
    const items = giftsOf(boy)[level];
    items.forEach((item) => gain(player, item));
    return { bonus_type: boy.stat, amount: String(GIFT_BONUSES[level]), rewards: items.map((item) => describe(item)) };
}

export default {
    'boyfriend/get/available'(player) {
        const left = BOYS.filter((boy) => scoreWith(player, boy) < GIFT_GOAL);
        return new Map([
            ...keyed(left.length > 0 ? left : BOYS, (boy) => describeVisitor(player, boy)),
            ['completed_boyfriends_count', String(BOYS.length - left.length)],
            ['all_boyfriends_count', String(BOYS.length)],
        ]);
    },

    'boyfriend/take'(player, fields) {
        if (player.boyfriend) refuse('You have a boyfriend already.');
        const boy = found(BOYS[fields.number('id') - 1], 'boy');
        player.boyfriend = newBoyfriend(boy, { giftScore: scoreWith(player, boy), since: clock.now() });
        return ok(imageUrls(player));
    },

    'boyfriend/action'(player, fields) {
        const boyfriend = boyfriendOf(player);
        if (wantsToPropose(boyfriend)) return { status: PROPOSAL };
        const action = found(actionsWith(boyfriend).find(({ name }) => name === fields.text('action')), 'action');
        if (action.wait > 0) refuse('Give him a moment to miss you.');
        charge(player, action.dollars, DOLLARS);
        charge(player, action.diamonds, DIAMONDS);
        startCoolDown(boyfriend, action);

        const relationship = relationshipOf(boyfriend);
        const level = giftLevelOf(relationship.giftScore);
        relationship.happiness = Math.min(FULL_HAPPINESS, relationship.happiness + action.happiness);
        relationship.giftScore = Math.min(GIFT_GOAL, relationship.giftScore + action.gift);
        return ok(giftLevelOf(relationship.giftScore) > level ? giveGift(player, level) : {});
    },

    'boyfriend/engage'(player) {
        const boyfriend = boyfriendOf(player);
        if (!wantsToPropose(boyfriend)) refuse('He has not asked you yet.');
        boyfriend.status = ENGAGED;
        relationshipOf(boyfriend).since = clock.now();
        return ok({ message: `You and ${boyfriend.name} are engaged! Time to plan the party.` });
    },

    'boyfriend/change/name'(player, fields) {
        charge(player, RENAME_PRICE, EMERALDS);
        boyfriendOf(player).name = fields.text('name');
        return ok({ newName: player.boyfriend.name });
    },

    'boyfriend/leave'(player) {
        const { boyId, giftScore } = relationshipOf(boyfriendOf(player));
        player.formerBoyfriends[boyId] = giftScore;
        player.boyfriend = null;
    },
};
