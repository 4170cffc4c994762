// The boutique: three outlet collections drawn at random, free once a day, or again for diamonds.

import { COLLECTIONS, describeCollection, isLocked } from '#features/mall/collections.js';
import { charge, clock, DIAMONDS, HOUR, random, refuse } from '#sandbox';

const SHOWN = 3;
export const FREE_DRAW_EVERY = 8 * HOUR;
export const DRAW_PRICE = { currency: DIAMONDS, amount: 20 };
export const UNLOCK_ALL_PRICE = { currency: DIAMONDS, amount: 60 };

const OUTLET = COLLECTIONS.filter(({ price }) => price !== undefined).map(({ id }) => id);

export const fresh = () => ({ shown: OUTLET.slice(0, SHOWN), drawn: OUTLET.slice(0, SHOWN), nextFreeAt: 0 });

const collection = (id) => COLLECTIONS.find((each) => each.id === id);
const lockedShown = (player) => player.boutique.shown.filter((id) => isLocked(player, collection(id)));

/** The block that the events list and every draw and unlock answer with. */
export function boutiqueBlock(player) {
    const { shown, drawn, nextFreeAt } = player.boutique;
    const isFree = clock.now() >= nextFreeAt;
    const left = OUTLET.filter((id) => !drawn.includes(id)).length;
    return {
        collections: shown.map((id) => describeCollection(player, collection(id))),
        timeLeftFreeDraw: clock.until(nextFreeAt),
        availableNewRandomCollectionsLeft: String(left),
        isAvailableNextDraw: true,
        isAvailableUnlockAll: lockedShown(player).length > 0,
        isAvailableDrawNewRandomCollections: left >= SHOWN,
        isAvailableFreeDraw: isFree,
        priceNewDraw: DRAW_PRICE,
        priceUnlockAll: UNLOCK_ALL_PRICE,
    };
}

/** Three others, those not drawn yet first. */
export function draw(player) {
    const { boutique } = player;
    if (clock.now() >= boutique.nextFreeAt) {
        boutique.nextFreeAt = clock.now() + FREE_DRAW_EVERY;
    } else {
        charge(player, DRAW_PRICE.amount, DRAW_PRICE.currency);
    }
    const unseen = random.shuffled(OUTLET.filter((id) => !boutique.drawn.includes(id)));
    const others = random.shuffled(OUTLET.filter((id) => boutique.drawn.includes(id) && !boutique.shown.includes(id)));
    boutique.shown = [...unseen, ...others, ...boutique.shown].slice(0, SHOWN);
    boutique.drawn = [...new Set([...boutique.drawn, ...boutique.shown])];
}

export function unlockAll(player) {
    const locked = lockedShown(player);
    if (locked.length === 0) refuse('These collections are open already.');
    charge(player, UNLOCK_ALL_PRICE.amount, UNLOCK_ALL_PRICE.currency);
    player.unlockedCollections.push(...locked);
}

export const unlockedCollections = (player) =>
    player.unlockedCollections.map((id) => describeCollection(player, collection(id)));
