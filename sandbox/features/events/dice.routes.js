import { charge, DIAMONDS, EMERALDS, DOLLARS, found, ok, refuse } from '#sandbox';
import {
    CAVES,
    caveAt,
    caveInTheWay,
    caveOf,
    cavesData,
    caveTiles,
    DAILY_THROWS,
    finalReward,
    isLastTile,
    isOnExit,
    LUCKY_PRICE,
    mainTiles,
    nextFace,
    PACKAGES,
    progressData,
    squaresToNextCave,
    walk,
    walkCave,
} from './dice.js';
import { tokensLeft } from './tokens.js';

const counters = (dice) => ({ freeThrowsLeft: dice.freeThrows, luckyDicesLeft: dice.luckyDice });

/** A throw that did not go as asked: the client shows why, and still takes the counters and the face. */
const refusedThrow = (code, message, members) => ({ status: '0', code, message, ...members });

function stageData(player) {
    const { dice } = player;
    const inCave = dice.stage !== 1;
    const cave = inCave ? caveOf(dice, dice.stage) : null;
    return ok({
        tilesMap: inCave ? caveTiles(cave) : mainTiles(dice),
        stageIsCave: inCave,
        stage: dice.stage,
        progress: inCave ? cave.progress : dice.progress,
        squaresToNextCave: squaresToNextCave(dice),
        ...counters(dice),
        luckyThrowPrice: { currency: 3, amount: LUCKY_PRICE },
        hasNft: true,
        nftAvailableCounter: tokensLeft(player),
        finalRewards: [finalReward(dice)],
        cavesData: cavesData(),
        ladyProgressData: progressData(dice),
        dailyFreeCurrenyAmount: DAILY_THROWS,
    });
}

/** Pays for the throw: a lucky one with a lucky die or diamonds, any other with a free throw. */
function payThrow(player, isLucky) {
    const { dice } = player;
    if (!isLucky) {
        if (dice.freeThrows < 1) return false;
        dice.freeThrows -= 1;
    } else if (dice.luckyDice > 0) {
        dice.luckyDice -= 1;
    } else {
        charge(player, LUCKY_PRICE, DIAMONDS);
    }
    return true;
}

function throwInCave(player, face) {
    const { dice } = player;
    const cave = caveOf(dice, dice.stage);
    const { rewards, finalRewards } = walkCave(player, cave, dice.stage, face);
    return ok({
        roll: face,
        movePawn: true,
        rewards,
        ...(finalRewards.length > 0 ? { finalRewards, eventIsFinished: true } : {}),
        ...counters(dice),
    });
}

function throwOnBoard(player, face) {
    const { dice } = player;
    const step = walk(dice, face);
    if (step.blocker) {
        return refusedThrow('cannot_move_on_obstacle', 'An obstacle is in the way.', {
            floatingTexts: { stage: ['An obstacle stands in the way.', 'Throw again to get past it!'] },
            roll: face,
            movePawn: false,
            blockerTileIndex: step.blocker,
            ...counters(dice),
        });
    }
    const walked = step.to - dice.progress;
    dice.progress = step.to;
    return ok({ roll: walked, movePawn: true, squaresToNextCave: squaresToNextCave(dice), ...counters(dice) });
}

export default {
    'event/dice2/get/data': (player) => stageData(player),

    'event/dice2/get/prices': () => PACKAGES,

    'event/dice2/roll/dice'(player, fields) {
        const { dice } = player;
        const isLucky = fields.text('is_lucky') === '1';
        const inCave = dice.stage !== 1;
        if (inCave && isOnExit(caveOf(dice, dice.stage)))
            return refusedThrow('cave_exit_reached', 'You are at the way out of this cave.');
        if (!inCave && isLastTile(dice))
            return refusedThrow('event_dice2_last_square_reached', 'You have reached the end of the board!');
        const cave = inCave ? null : caveInTheWay(dice);
        if (cave) {
            return refusedThrow('cannot_move_cave_in_the_way', 'A cave is in the way.', {
                floatingTexts: { stage: ['A cave is in the way.', 'Tap it to go in first.'] },
                roll: 0,
                movePawn: false,
                blockerTileIndex: cave.entrance,
                ...counters(dice),
            });
        }
        if (!payThrow(player, isLucky)) return refusedThrow('not_enough_acorns', 'You have no throws left.');
        const face = isLucky ? Math.min(Math.max(fields.number('roll_value'), 1), 6) : nextFace(dice);
        return inCave ? throwInCave(player, face) : throwOnBoard(player, face);
    },

    'event/dice2/buy/package'(player, fields) {
        const amount = fields.number('package_amount');
        const pack = found(PACKAGES.find((each) => each.amount === amount), 'package');
        if (pack.dollars > 0) charge(player, pack.dollars, DOLLARS);
        else if (pack.emeralds > 0) charge(player, pack.emeralds, EMERALDS);
        else if (pack.credits > 0) charge(player, pack.credits, DIAMONDS);
        player.dice.freeThrows += pack.amount;
        return ok({ freeThrowsLeft: player.dice.freeThrows });
    },

    'event/dice2/enter/cave'(player, fields) {
        const { dice } = player;
        const tile = fields.number('square_index');
        const cave = found(caveAt(tile), 'cave');
        if (tile > dice.progress) refuse('Walk to this cave first.');
        dice.stage = cave.stage;
        caveOf(dice, cave.stage).entered = true;
    },

    'event/dice2/exit/cave'(player) {
        const { dice } = player;
        if (dice.stage === 1) refuse('You are not in a cave.');
        const cave = caveOf(dice, dice.stage);
        if (isOnExit(cave)) cave.done = true;
        dice.stage = 1;
    },

    'event/dice2/reset/cave'(player) {
        const { dice } = player;
        if (dice.stage === 1) refuse('You are not in a cave.');
        caveOf(dice, dice.stage).progress = 0;
    },
};

