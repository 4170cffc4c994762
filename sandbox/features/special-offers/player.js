import { clock, DAY, HOUR } from '#sandbox';
import { award, findOffer } from './offers.js';

/** `announced` is the offer that the sign-in tells her of; `spent` counts towards the spending goal. */
export const fresh = () => ({ specialOffers: { announced: null, endsAt: clock.now() + DAY + 6 * HOUR, spent: 0, taken: [] } });

export const veteran = () => ({ specialOffers: { spent: 150 } });

export function runningEvents({ specialOffers: { announced, endsAt } }) {
    if (!announced) return {};
    const { id, type, name } = findOffer(announced);
    const offer = {
        id: String(id),
        time_left: String(clock.until(endsAt)),
        name_translated: name,
        type: String(type),
        end_date: clock.date(endsAt),
    };
    return { special_offers: [offer] };
}

export const presets = {
    spendingGoal: (player) => (player.specialOffers.announced = 1),
    specialOffer: (player) => (player.specialOffers.announced = 2),
    offerWon(player) {
        award(player, findOffer(1));
        player.notices.push({ type: '12', offer_id: '1' });
    },
};
