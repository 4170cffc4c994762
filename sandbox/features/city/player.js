import { clock } from '#sandbox';

/** `earlyUnlocks` are the collections that she opened ahead of their date, each as "mall type/id". */
export const fresh = () => ({ earlyUnlocks: [], promotionsEnd: 0, cityCalls: false });

export function stats({ promotionsEnd }) {
    const promotion = { time_left: String(clock.until(promotionsEnd)) };
    return promotionsEnd ? { arena_active_promotion: promotion, pageant_active_promotion: promotion } : {};
}

const CALLS = [
    'has_available_pets_in_store',
    'has_not_participate_in_guild_attack',
    'has_lucky_cards_dollars_action',
    'has_fashion_machine_dollars_action',
];

export const badges = ({ cityCalls }) => (cityCalls ? Object.fromEntries(CALLS.map((flag) => [flag, true])) : {});

export const presets = {
    /** Every pin is up, and both promotions have a minute to run. */
    busyCity: (player) => Object.assign(player, { cityCalls: true, promotionsEnd: clock.now() + 65 }),
    level12: (player) => (player.level = 12),
};
