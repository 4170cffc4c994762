// The gifts for spending diamonds, which start anew every week, and the loyalty cards for buying them.
import { findItem, thumbnailPath } from '#art/figures/index.js';
import { own } from '#features/avatar/catalogue.js';
import { reward } from '#features/player/rewards.js';
import { clock, DAY, found, refuse } from '#sandbox';

const GIFT_PERIOD = 7 * DAY;
const CARD_PERIOD = 30 * DAY;

const piece = (category, num, color) => ({ item: findItem('lady', category, num), color });

const GIFTS = [
    { level: 1, credits: 200, passes: 3, points: 0 },
    { level: 2, credits: 400, clothes: [piece('bag', 2, 79), piece('shoes', 7, 66)], points: 40 },
    {
        level: 3,
        credits: 600,
        clothes: [piece('dress', 8, 63), piece('coronet', 1, 63), piece('necklace', 3, 63)],
        points: 120,
    },
];

export const CARDS = [
    { id: 1, name: 'Bronze', credits: 200, discount: 5 },
    { id: 2, name: 'Silver', credits: 400, discount: 10 },
    { id: 3, name: 'Gold', credits: 600, discount: 15 },
];

/** A week in which she has already spent that many diamonds. */
export const newGiftWeek = (spentBefore = 0, spent = 0) => ({
    until: clock.now() + GIFT_PERIOD,
    spentBefore: spentBefore - spent,
    claimed: [],
});

function weekOf(player) {
    if (player.giftWeek.until <= clock.now()) player.giftWeek = newGiftWeek(player.diamondsSpent);
    return player.giftWeek;
}

const spentOf = (player) => (player.diamondsSpent ?? 0) - weekOf(player).spentBefore;
const isReached = (player, gift) => spentOf(player) >= gift.credits;
const isClaimed = (player, gift) => weekOf(player).claimed.includes(gift.level);
const isClaimable = (player, gift) => isReached(player, gift) && !isClaimed(player, gift);

export const hasGiftToClaim = (player) => GIFTS.some((gift) => isClaimable(player, gift));

const describePasses = (passes) => ({
    amount: String(passes),
    type_new: 'beauty_pageant_passes',
    tooltip: 'Pageant pass | Your way onto the stage of the Beauty Pageant.',
});

export const describeGifts = (player) => ({
    time_left: String(clock.until(weekOf(player).until)),
    spent_credits: String(spentOf(player)),
    rewards: GIFTS.map((gift) => ({
        level: String(gift.level),
        credits: String(gift.credits),
        reached: isReached(player, gift),
        claimed: isClaimed(player, gift),
        fashion_points: String(gift.points),
        ...(gift.clothes
            ? { clothes: gift.clothes.map(({ item, color }) => thumbnailPath(item, color)) }
            : { items: [describePasses(gift.passes)] }),
    })),
});

export function claimGift(player, level) {
    const gift = found(GIFTS[level - 1], 'gift');
    if (!isClaimable(player, gift)) refuse('This gift cannot be claimed.');
    weekOf(player).claimed.push(level);
    gift.clothes?.forEach(({ item, color }) => own(player.lady, item, color));
    reward(player, { passes: gift.passes });
    player.fashionPoints += gift.points;
}

/** Counts diamonds that she paid money for, which may earn her a card. */
export function countBought(player, diamonds) {
    player.diamondsBought += diamonds;
    const card = CARDS.findLast(({ credits }) => credits <= player.diamondsBought);
    if (card) player.loyaltyCard = { ...card, until: clock.now() + CARD_PERIOD };
}

export function describePlayerCard(player) {
    if (player.loyaltyCard?.until <= clock.now()) Object.assign(player, { loyaltyCard: null, diamondsBought: 0 });
    const card = player.loyaltyCard;
    return {
        bought_credits: String(player.diamondsBought),
        player_card: !!card && {
            id: String(card.id),
            name: card.name,
            discount: String(card.discount),
            time_until_expiration: String(clock.until(card.until)),
        },
    };
}
