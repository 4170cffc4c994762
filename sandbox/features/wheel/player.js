import { refuse } from '#sandbox';
import { dayNumber, untilDayEnd } from './day.js';
import { spin } from './wheel.js';

/**
 * `counter` is her day streak; `freeSpinDay` and `videoSpinDay` the days on which she last spun for free and for a
 * video; `extraSpins` the spins that the server has granted beyond those.
 */
export const fresh = () => ({ wheel: { counter: 1, freeSpinDay: null, videoSpinDay: null, extraSpins: 0 } });
export const veteran = () => ({ wheel: { counter: 12, extraSpins: 1 } });

export const presets = {
    /** Today's free and extra spins are gone; a video is left. */
    wheelSpent: (player) => Object.assign(player.wheel, { freeSpinDay: dayNumber(player), extraSpins: 0 }),
    /** Nothing is left to spin today. */
    wheelDone: (player) =>
        Object.assign(player.wheel, { freeSpinDay: dayNumber(player), videoSpinDay: dayNumber(player), extraSpins: 0 }),
};

export const hasFreeSpin = (player) => player.wheel.freeSpinDay !== dayNumber(player);
export const hasVideoSpin = (player) => player.wheel.videoSpinDay !== dayNumber(player);
export const canSpin = (player) => hasFreeSpin(player) || player.wheel.extraSpins > 0 || hasVideoSpin(player);

export const stats = (player) => ({
    daily_wheel: { has_active_wheel_spin: canSpin(player), reset_daily_wheel_time_left: String(untilDayEnd(player)) },
});

export const badges = (player) => ({ has_active_wheel_spin: canSpin(player) });

/** A video's spin, once a day when the others are spent. */
export const videoRewards = (player) => ({
    dailywheelspin() {
        if (!hasVideoSpin(player)) refuse('There is no spin left today.');
        player.wheel.videoSpinDay = dayNumber(player);
        return spin(player);
    },
});
