import { clock, DAY } from '#sandbox';

/** `dayEndsAt` is set on a day on which something waits behind most of the home screen's entries. */
export const fresh = () => ({ dayEndsAt: null });

export const presets = { busyDay: (player) => (player.dayEndsAt = clock.now() + 20) };

export function stats({ dayEndsAt }) {
    if (!dayEndsAt) return {};
    const left = String(clock.until(dayEndsAt) || clock.until(dayEndsAt + DAY));
    return {
        daily_wheel: { reset_daily_wheel_time_left: left },
        daily_quests_data: { reset_daily_quests_time_left: left, claimable_quests_info: {} },
        fashion_season_data: {
            season_id: '1',
            time_left: String(12 * DAY),
            season_chests_data: { next_chest_requirements: { current_progress: '60', next_chest_progress: '100' } },
        },
    };
}

const BUSY_BADGES = {
    daily_quests_tasks_for_claim: '2',
    daily_quests_chests_for_claim: '1',
    max_apartment_income: true,
    has_new_profile_comment: true,
};

export const badges = ({ dayEndsAt }) => (dayEndsAt ? BUSY_BADGES : {});
