import { reward } from '#features/player/rewards.js';
import { clock, DAY } from '#sandbox';

/** What each day of the login reward pays; the client ships the pictures of these. */
const DAYS = [{ dollars: 500 }, { emeralds: 5 }, { arena: 3 }, { diamonds: 2 }, { dollars: 1000 }, { emeralds: 10 },
    { diamonds: 5, dollars: 1000 }];

/** `day` is the day of the login reward that she has reached, 0 outside it; `paidOn` the day that was last paid. */
export const fresh = () => ({ loginReward: { day: 0, paidOn: null } });

export const presets = {
    /** Her fourth day of the login reward has come. */
    loginRewardDay4: (player) => (player.loginReward = { day: 3, paidOn: null }),
};

/** A new day of the reward is paid at sign-in, and the client shows it. */
export function signIn(player) {
    const promo = player.loginReward;
    if (!promo.day) return {};
    const today = Math.floor(clock.now() / DAY);
    const isNewDay = promo.paidOn !== today && promo.day < DAYS.length;
    if (isNewDay) {
        promo.day += 1;
        promo.paidOn = today;
        reward(player, DAYS[promo.day - 1]);
    }
    const finished = promo.day >= DAYS.length && !isNewDay ? 1 : 0;
    return { cross_promo: { claimed: isNewDay, finished, progress: promo.day } };
}
