// The game's day, which turns at midnight of the sandbox's clock, or at the moment that a busy day of the home screen
// names. The wheel and the daily quests both turn with it.

import { clock, DAY } from '#sandbox';

const offset = (player) => (player.dayEndsAt ? player.dayEndsAt % DAY : 0);

export const dayNumber = (player) => Math.floor((clock.now() - offset(player)) / DAY);
export const untilDayEnd = (player) => clock.until((dayNumber(player) + 1) * DAY + offset(player));
