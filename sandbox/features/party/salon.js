// The planning salon: the features that a step offers the lady or her fiance. What she bought for the step is its
// state's `bought`, which the step's data counts.

import { boyfriendOf, featuresFor, idOf, itemById, own, owns } from '#features/avatar/catalogue.js';
import { describeOffer, levelFor, priceFor } from '#features/salon/offer.js';
import { charge, DIAMONDS, EMERALDS, refuse } from '#sandbox';
import { completeStep, describeStep, planningOf, stepState } from './planning.js';

export const SALON_PAGE = 15;
/** The features of these types are the step's, those that are unlocked with gems: hair, eyes, lips, shadow, lashes and blush. */
const TYPES = [5, 1, 2, 10, 8, 11];

export const wearerOf = (player, step) => (step === 'ladyappearance' ? player.lady : boyfriendOf(player));

/** Whatever she has already, in any colour, is not offered. */
export function offeredFeatures(player, step) {
    const wearer = wearerOf(player, step);
    return TYPES.flatMap((type) => featuresFor(wearer.figure, type))
        .filter((item) => !owns(wearer, item) && [EMERALDS, DIAMONDS].includes(priceFor(wearer, item)?.currency))
        .map((item) => describeOffer(wearer, item));
}

export function buyFeature(player, step, id) {
    const wearer = wearerOf(player, step);
    const item = itemById(id);
    if (item.figure !== wearer.figure || item.kind !== 'appearance') refuse('That is not sold here.');
    if (owns(wearer, item)) refuse('That is yours already.');
    if (player.level < levelFor(item)) refuse(`${item.name} opens at level ${levelFor(item)}.`);
    const price = priceFor(wearer, item);
    if (price) charge(player, price.amount, price.currency);
    own(wearer, item);
    const bought = (stepState(player, step).bought ??= []);
    bought.push({ id: idOf(item) });
    const { goal } = describeStep(step)(player, planningOf(player));
    if (bought.length >= Number(goal)) completeStep(player, step);
}
