// The dice event: a board of tiles with obstacles and three caves of chests beside the way. This is its state and
// its rules; dice.routes.js answers the client.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { DOLLARS, EMERALDS, grant, random } from '#sandbox';
import { EVENTS } from './list.js';

export const DICE_EVENT = EVENTS.find(({ type }) => type === 'dice2');
export const LUCKY_PRICE = 10;
export const DAILY_THROWS = 5;
export const PACKAGES = [
    { amount: 5, dollars: 0, emeralds: 20, credits: 0 },
    { amount: 15, dollars: 0, emeralds: 0, credits: 25 },
];

export const TILE = { default: 1, obstacle: 2, chest: 3, cave: 4, money: 5, exit: 6 };
const BOARD_LENGTH = 36;
const OBSTACLES = [11, 23, 33];
/** The caves by their entrance on the main board; each is a stage of its own. */
export const CAVES = [
    { stage: 2, entrance: 6 },
    { stage: 3, entrance: 17 },
    { stage: 4, entrance: 29 },
];
const CAVE_LENGTH = 12;
const CAVE_CHESTS = [3, 7, 10];
const CAVE_PURSES = { 5: { type: 'dollars', amount: 500 }, 9: { type: 'emeralds', amount: 15 } };
const PURSE_CURRENCY = { dollars: DOLLARS, emeralds: EMERALDS };
const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');

export const fresh = () => ({
    progress: 0,
    stage: 1,
    freeThrows: DAILY_THROWS,
    luckyDice: 1,
    /** Faces that the next throws show, for journeys; otherwise chance decides. */
    rolls: [],
    cleared: [],
    caves: Object.fromEntries(CAVES.map(({ stage }) => [stage, { progress: 0, taken: [], entered: false, done: false }])),
    finalWon: false,
    tokens: 3,
});

export const caveOf = (dice, stage) => dice.caves[stage];
export const caveAt = (tile) => CAVES.find(({ entrance }) => entrance === tile);
const chestItem = (stage, tile) => DRESSES[(stage * 3 + CAVE_CHESTS.indexOf(tile)) % DRESSES.length];
/** The grand prize: a ball gown that no cave holds. */
const finalItem = () => DRESSES[2];

export function nextFace(dice) {
    return dice.rolls.length > 0 ? dice.rolls.shift() : random.int(1, 6);
}

// The main board

function mainTileType(dice, tile) {
    if (caveAt(tile)) return TILE.cave;
    if (OBSTACLES.includes(tile) && !dice.cleared.includes(tile)) return TILE.obstacle;
    return TILE.default;
}

export function mainTiles(dice) {
    return Object.fromEntries(
        Array.from({ length: BOARD_LENGTH }, (_, i) => {
            const tile = i + 1;
            const cave = caveAt(tile);
            return [
                String(tile),
                {
                    type: mainTileType(dice, tile),
                    ...(cave ? { entranceTo: String(cave.stage) } : {}),
                    // Every cave is drawn as one, ahead of her too, so that the caves' list can show where it is.
                    closed: false,
                    completed: Boolean(cave) && caveOf(dice, cave.stage).done,
                    opened: false,
                },
            ];
        }),
    );
}

export const isLastTile = (dice) => dice.progress >= BOARD_LENGTH;
/** To the next cave that will stop her walk: one that she has been into already is passed, finished or not. */
export const squaresToNextCave = (dice) => {
    const next = CAVES.find(({ entrance, stage }) => entrance > dice.progress && !caveOf(dice, stage).entered);
    return next ? next.entrance - dice.progress : 0;
};
/** A cave that she has landed on and has not been into keeps her there. */
export function caveInTheWay(dice) {
    const cave = caveAt(dice.progress);
    return cave && !caveOf(dice, cave.stage).entered ? cave : null;
}

/** A cave on the way that she has not been into: a walk ends at its mouth, so that no cave is passed unseen. */
const caveToEnter = (dice, tile) => {
    const cave = caveAt(tile);
    return Boolean(cave) && !caveOf(dice, cave.stage).entered;
};

/** Where a throw of `face` takes her: it stops at an obstacle, which breaks, and at the mouth of a cave that she has
 * not been into, which she lands on with the tiles walked as the face thrown. */
export function walk(dice, face) {
    const target = Math.min(dice.progress + face, BOARD_LENGTH);
    for (let tile = dice.progress + 1; tile <= target; tile += 1) {
        if (mainTileType(dice, tile) === TILE.obstacle) {
            dice.cleared.push(tile);
            return { blocker: tile };
        }
        if (caveToEnter(dice, tile)) return { to: tile };
    }
    return { to: target };
}

// The caves

const caveTileType = (tile) =>
    tile === CAVE_LENGTH ? TILE.exit : CAVE_CHESTS.includes(tile) ? TILE.chest : CAVE_PURSES[tile] ? TILE.money : TILE.default;

export function caveTiles(cave) {
    return Object.fromEntries(
        Array.from({ length: CAVE_LENGTH }, (_, i) => {
            const tile = i + 1;
            return [String(tile), { type: caveTileType(tile), closed: false, completed: false, opened: cave.taken.includes(tile) }];
        }),
    );
}

export const isOnExit = (cave) => cave.progress >= CAVE_LENGTH;

function chestReward(player, stage, tile) {
    const item = chestItem(stage, tile);
    gain(player, item);
    const record = describe(item);
    return { ...record, id: Number(record.id), type: 'clothes', color: record.color, fashion_points: String(fashionPointsOf(item)) };
}

/** What a cave's chest holds, for the caves' popup. */
export function chestRecord(stage, tile) {
    const item = chestItem(stage, tile);
    const record = describe(item);
    return { ...record, id: record.id, type: 'clothes', fashion_points: String(fashionPointsOf(item)) };
}

export function finalReward(dice) {
    const item = finalItem();
    const record = describe(item);
    return { ...record, type: 'clothes', fashion_points: String(fashionPointsOf(item)), owned: dice.finalWon };
}

const allChestsTaken = (dice) =>
    CAVES.every(({ stage }) => CAVE_CHESTS.every((tile) => caveOf(dice, stage).taken.includes(tile)));

/** Walks a cave and gives what the tile holds: its reward, and the event's own once every chest is open. */
export function walkCave(player, cave, stage, face) {
    cave.progress = Math.min(cave.progress + face, CAVE_LENGTH);
    const tile = cave.progress;
    const rewards = [];
    if (!cave.taken.includes(tile) && caveTileType(tile) === TILE.chest) {
        cave.taken.push(tile);
        rewards.push({ item: chestReward(player, stage, tile) });
    } else if (!cave.taken.includes(tile) && CAVE_PURSES[tile]) {
        cave.taken.push(tile);
        const purse = CAVE_PURSES[tile];
        grant(player, purse.amount, PURSE_CURRENCY[purse.type]);
        rewards.push({ ...purse });
    }
    const finalRewards = [];
    if (!player.dice.finalWon && allChestsTaken(player.dice)) {
        player.dice.finalWon = true;
        gain(player, finalItem());
        finalRewards.push(finalReward(player.dice));
    }
    return { rewards, finalRewards };
}

export function progressData(dice) {
    const stages = { 1: { rewards_won: [], rewards_left: [] } };
    for (const { stage } of CAVES) {
        const cave = caveOf(dice, stage);
        const entry = (tile) => {
            const { id, color } = chestRecord(stage, tile);
            return { id, color };
        };
        stages[stage] = {
            rewards_won: CAVE_CHESTS.filter((tile) => cave.taken.includes(tile)).map(entry),
            rewards_left: CAVE_CHESTS.filter((tile) => !cave.taken.includes(tile)).map(entry),
        };
    }
    return { stages };
}

export function cavesData() {
    return Object.fromEntries(
        CAVES.map(({ stage, entrance }) => [
            `STAGE_MAP_${stage}`,
            { index: entrance - 1, rewards: Object.fromEntries(CAVE_CHESTS.map((tile) => [String(tile), chestRecord(stage, tile)])) },
        ]),
    );
}

export const presets = {
    /** Two tiles before the first cave. The throws bring her to it, then in the cave to a chest, a purse and the exit. */
    diceAtCave(player) {
        player.dice.progress = 4;
        player.dice.rolls = [2, 3, 6, 3];
    },
    /** Three tiles before the first cave, with a throw of 5 to come: it ends at the cave's mouth. */
    diceCaveOnTheWay(player) {
        player.dice.progress = 3;
        player.dice.rolls = [5];
    },
    /** Two tiles before the first obstacle, past the first cave: a throw of 4 stops at it, the next goes past. */
    diceBeforeObstacle(player) {
        const { dice } = player;
        dice.progress = 9;
        caveOf(dice, CAVES[0].stage).entered = true;
        dice.rolls = [4, 2];
    },
    /** Past the first cave, six tiles before the first obstacle, with a throw of 6 to come: the obstacle lies out of
     * sight until the throw meets it. */
    diceFarObstacle(player) {
        const { dice } = player;
        dice.progress = 5;
        caveOf(dice, CAVES[0].stage).entered = true;
        dice.rolls = [6];
    },
    /** In the first cave, three tiles before the last chest of the event, whose grand prize it brings. */
    diceLastChest(player) {
        const { dice } = player;
        dice.progress = CAVES[0].entrance;
        dice.stage = CAVES[0].stage;
        for (const { stage } of CAVES) caveOf(dice, stage).taken = stage === dice.stage ? [7, 10] : [...CAVE_CHESTS];
        caveOf(dice, dice.stage).entered = true;
        dice.rolls = [3];
    },
    /** Every throw is spent, and she has no lucky die. */
    diceNoThrows(player) {
        player.dice.freeThrows = 0;
        player.dice.luckyDice = 0;
    },
};
