import { refuse } from '#sandbox';
import { dayNumber, untilDayEnd } from './day.js';
import { canSpin, hasFreeSpin } from './player.js';
import { spin } from './wheel.js';

export default {
    'services/wheel/get': (player) => ({
        counter: String(player.wheel.counter),
        time_left_to_next_active_wheel: String(untilDayEnd(player)),
        has_active_wheel_spin: String(canSpin(player)),
        is_daily_free_spin_active: String(hasFreeSpin(player)),
        free_spins: String(player.wheel.extraSpins),
    }),

    'services/wheel/spin'(player) {
        if (hasFreeSpin(player)) {
            player.wheel.freeSpinDay = dayNumber(player);
            player.wheel.counter += 1;
        } else if (player.wheel.extraSpins > 0) {
            player.wheel.extraSpins -= 1;
        } else {
            refuse('There is no spin left today.');
        }
        return spin(player);
    },
};
