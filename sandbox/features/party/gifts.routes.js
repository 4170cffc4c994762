// A party's wish list: the gifts that the host wishes for, which every other lady at the party may send her, one at a
// time with a pause between two.

import { charge, clock, DIAMONDS, DOLLARS, EMERALDS, found, MINUTE, ok, refuse } from '#sandbox';
import { findFurniture, furnitureThumbPath, furniturePath } from '#art/furniture/index.js';
import { ladyById } from '#features/town/cast.js';
import { partyById, RUNNING, statusOf } from './parties.js';

/** Gifts to a page. */
const PAGE = 6;
const COOLDOWN = 10 * MINUTE;

/** The wishes, as `[furniture id, colour, currency, price]`, of every party; some were sent by ladies of the town. */
const WISHES = [
    [9121, 69, EMERALDS, 10], [9301, 5, DIAMONDS, 4], [9122, 79, DOLLARS, 900], [9221, 33, EMERALDS, 6],
    [9161, 65, DIAMONDS, 12], [9142, 49, DOLLARS, 1200], [9101, 77, EMERALDS, 40], [9321, 64, DOLLARS, 650],
    [9162, 69, DIAMONDS, 3], [9123, 42, EMERALDS, 8], [9302, 5, DOLLARS, 400], [9222, 69, DIAMONDS, 30],
    [9341, 65, EMERALDS, 14],
];
const BOUGHT = { 2: 2104, 5: 2112 };

function describeWish(player, party, [itemId, color, currency, price], index) {
    const item = findFurniture(itemId);
    const sent = player.partyGifts.sent[party.id] ?? [];
    const buyer = BOUGHT[index] ? ladyById(BOUGHT[index]) : sent.includes(index) ? { name: player.name, id: player.ladyId } : null;
    // A gift for the fiancé alone cannot be given by another lady.
    const forFiance = index === 10;
    return {
        gift_id: String(500 + index),
        wish_id: String(party.id * 100 + index),
        buyer_lady_id: buyer ? String(buyer.id) : '',
        ...(buyer ? { buyer: { name: buyer.name } } : {}),
        canBeOwned: forFiance ? 'Only the fiancé can wear this.' : 'true',
        is_item_owned: index === 3 ? '1' : '0',
        color: String(color),
        ...(index % 4 === 1 ? {} : { fashion_points: String(20 + index * 5) }),
        currency: String(currency),
        price: String(price),
        thumb: furnitureThumbPath(item, color),
        gift_type: index % 2 ? '3' : 'Apartment',
        image_path: furniturePath(item, color),
        name: item.name,
    };
}

const isSent = (gift) => gift.buyer_lady_id !== '';

export default {
    'party/get/gifts'(player, fields) {
        const party = found(partyById(player, fields.text('party_id')), 'party');
        const all = WISHES.map((wish, index) => describeWish(player, party, wish, index));
        const tab = fields.text('tab');
        const listed = tab === 'available' ? all.filter((gift) => !isSent(gift)) : tab === 'sent' ? all.filter(isSent) : all;
        const page = fields.number('page');
        return { count: String(listed.length), gifts: listed.slice((page - 1) * PAGE, page * PAGE) };
    },

    'party/send/gift'(player, fields) {
        const party = found(partyById(player, fields.text('party_id')), 'party');
        if (statusOf(party) !== RUNNING) refuse('This party is over.');
        if (party.host === 0) refuse('You cannot send a gift to yourself.');
        const wait = clock.until(player.partyGifts.nextAt[party.id] ?? 0);
        if (wait > 0) refuse('You have just sent a gift. Wait a little before the next.');
        const index = found(
            WISHES.findIndex((_, each) => String(party.id * 100 + each) === fields.text('wish_id')) + 1 || null,
            'gift',
        ) - 1;
        const gift = describeWish(player, party, WISHES[index], index);
        if (isSent(gift) || gift.canBeOwned !== 'true') refuse('This gift cannot be sent.');
        charge(player, Number(gift.price), Number(gift.currency));
        (player.partyGifts.sent[party.id] ??= []).push(index);
        player.partyGifts.nextAt[party.id] = clock.now() + COOLDOWN;
        return ok({ message: `Your gift is on its way to ${ladyById(party.host).name}.`, seconds: String(COOLDOWN) });
    },
};
