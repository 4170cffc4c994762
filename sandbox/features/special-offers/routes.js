import { thumbnailPath } from '#art/figures/index.js';
import { fashionPointsOf } from '#features/avatar/catalogue.js';
import { charge, clock, DIAMONDS, found, refuse } from '#sandbox';
import { award, findOffer, itemOf, SPENDING_GOAL } from './offers.js';

const offerOf = (fields) => found(findOffer(fields.number('offer_id')), 'offer');

function describePiece(piece) {
    const item = itemOf(piece);
    const points = fashionPointsOf(item);
    return {
        type: 'clothes',
        thumb: thumbnailPath(item, piece.color),
        color: String(piece.color),
        fp: String(points),
        tooltip: `${item.name} | For your wardrobe | ${points} fashion points`,
    };
}

export default {
    'specialoffers/get/offer/data'({ specialOffers }, fields) {
        const { type, cost, description } = offerOf(fields);
        return {
            cost: String(cost),
            spend: type === SPENDING_GOAL ? String(specialOffers.spent) : '',
            time_left: String(clock.until(specialOffers.endsAt)),
            type: String(type),
            description,
        };
    },

    'specialoffers/get/offer/rewards'(player, fields) {
        const { pieces, emeralds } = offerOf(fields);
        return [...pieces.map(describePiece), { type: 'emeralds', amount: String(emeralds), tooltip: 'Emeralds' }];
    },

    'specialoffers/buy/offer'(player, fields) {
        const offer = offerOf(fields);
        const { taken, endsAt } = player.specialOffers;
        if (offer.type === SPENDING_GOAL || taken.includes(offer.id) || clock.until(endsAt) === 0)
            refuse('This offer is not for sale.');
        if (player.diamonds < offer.cost) refuse("You don't have enough diamonds.", { show_credits: '1' });
        charge(player, offer.cost, DIAMONDS);
        award(player, offer);
    },
};
