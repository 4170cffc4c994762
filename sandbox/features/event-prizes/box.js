// The box event: a box that opens for free every few hours and otherwise for emeralds, hidden box currency to find
// over the other screens, and rewards for what has been found.

import { flatPath } from '#art/figures/index.js';
import { wear } from '#features/avatar/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { charge, clock, EMERALDS, HOUR, refuse } from '#sandbox';
import { dressAt, give, itemRecord } from './rewards.js';

export const BOX_EVENT_ID = 19;
const FREE_EVERY = 4 * HOUR;
const PRICE = 15;
const TO_COLLECT = 6;
/** The outfit of the event, which the box gives piece by piece between its other rewards. */
const OUTFIT = [20, 21, 22].map(dressAt);
/** What the finds bring, at these counts. */
const MILESTONES = [1, 3, 5, 8].map((progress, index) => ({ id: String(900 + index), progress, item: dressAt(26 + index) }));
/** What the box holds, in turn. */
const OPENINGS = ['outfit', 'dollars', 'eventItem', 'emeralds', 'outfit', 'dollars', 'outfit'];

export const fresh = () => ({ toCollect: TO_COLLECT, found: 0, freeAt: clock.now(), opened: 0, outfitOwned: 0, claimed: [] });

const statusOf = (box, milestone) => {
    if (box.claimed.includes(milestone.id)) return 'consumed';
    return box.found >= milestone.progress ? 'active' : 'inactive';
};

function outfitImages(player) {
    const look = structuredClone(player.lady);
    OUTFIT.forEach((item) => wear(look, item));
    return [flatPath(look)];
}

/** What the next opening costs: nothing while it is free, so that the button says what the box's line says. */
const describePrice = (box) => ({ currency: EMERALDS, price: clock.until(box.freeAt) === 0 ? 0 : PRICE });

export function describeBox(player) {
    const box = player.eventPrizes.box;
    return {
        eventId: String(BOX_EVENT_ID),
        ladyImages: outfitImages(player),
        data: { items: box.toCollect },
        owned: box.outfitOwned,
        total: OUTFIT.length,
        info: {
            progress: String(box.found),
            rewards: Object.fromEntries(MILESTONES.map((milestone) => [milestone.id, {
                id: milestone.id,
                status: statusOf(box, milestone),
                progress: String(milestone.progress),
                item: itemRecord(milestone.item),
            }])),
        },
        timeLeft: String(clock.until(box.freeAt)),
        free: clock.until(box.freeAt) === 0,
        price: describePrice(box),
    };
}

function boxReward(player, box) {
    const kind = OPENINGS[box.opened % OPENINGS.length];
    box.opened += 1;
    if (kind === 'eventItem' || (kind === 'outfit' && box.outfitOwned >= OUTFIT.length)) {
        box.toCollect += 2;
        return { reward: 'eventItem', amount: String(box.toCollect) };
    }
    if (kind === 'outfit') {
        const item = OUTFIT[box.outfitOwned];
        box.outfitOwned += 1;
        give(player, item);
        return { reward: { ...itemRecord(item), message: box.outfitOwned === OUTFIT.length ? 'The whole outfit is yours!' : 'false' } };
    }
    const [record] = reward(player, kind === 'dollars' ? { dollars: 600 } : { emeralds: 4 });
    return { reward: { ...record, type: kind } };
}

export function openBox(player) {
    const box = player.eventPrizes.box;
    if (clock.until(box.freeAt) > 0) charge(player, PRICE, EMERALDS);
    else box.freeAt = clock.now() + FREE_EVERY;
    const opened = boxReward(player, box);
    return { ...opened, timeLeft: String(clock.until(box.freeAt)), price: describePrice(box) };
}

export function claim(player, id) {
    const box = player.eventPrizes.box;
    const milestone = MILESTONES.find((each) => each.id === id) ?? refuse('There is no such reward.');
    if (statusOf(box, milestone) !== 'active') refuse('This reward cannot be claimed.');
    box.claimed.push(id);
    give(player, milestone.item);
}

export function collect(player) {
    const box = player.eventPrizes.box;
    if (box.toCollect < 1) refuse('There is nothing left to find.');
    box.toCollect -= 1;
    box.found += 1;
    return { message: `You found a hidden box! ${box.found} found so far.` };
}
