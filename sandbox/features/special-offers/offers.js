import { findItem } from '#art/figures/index.js';
import { gain } from '#features/avatar/catalogue.js';
import { EMERALDS, grant } from '#sandbox';

export const SPENDING_GOAL = 1;
const PURCHASE = 2;

const piece = (category, num, color) => ({ category, num, color });

export const OFFERS = [
    {
        id: 1,
        type: SPENDING_GOAL,
        name: 'Starlight Gala',
        cost: 300,
        description: 'Spend {0} diamonds before the time is up, and the Starlight Gala look is yours!',
        sky: ['#1B0B45', '#6B2FA8', '#F39AC8'],
        hair: 3,
        pieces: [piece('dress', 3, 20), piece('coronet', 1, 31), piece('necklace', 3, 31), piece('shoes', 7, 66)],
        emeralds: 25,
    },
    {
        id: 2,
        type: PURCHASE,
        name: 'Pearl of the Riviera',
        cost: 250,
        description: 'The whole Pearl of the Riviera look, for only {0} diamonds.',
        sky: ['#3A0F55', '#C0308F', '#FFC59A'],
        hair: 4,
        pieces: [piece('dress', 8, 63), piece('bag', 4, 64), piece('necklace', 1, 65), piece('earrings', 2, 65)],
        emeralds: 40,
    },
];

export const findOffer = (id) => OFFERS.find((offer) => offer.id === Number(id));

export const itemOf = ({ category, num }) => findItem('lady', category, num);

export function award(player, offer) {
    offer.pieces.forEach((each) => gain(player, itemOf(each), each.color));
    grant(player, offer.emeralds, EMERALDS);
    player.specialOffers.taken.push(offer.id);
}
