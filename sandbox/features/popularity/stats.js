// A lady's six stats as the popularity panel and the arena read them: what she trained with dollars and with fashion
// points, what her club, boyfriend and VIP add, and the prices of the next training.

import { STATS } from '#features/town/standing.js';

export { STATS };

const CLUB_PART = 6;
const BOYFRIEND_PART = 9;
const VIP_PART = 4;

/** Her parts of a stat, which can be changed; loyalty is trained by her pet, and has no fashion part. */
export const trainingOf = (player, stat) => (player.popularity.trained[stat] ??= { direct: 0, fashion: 0 });

/** What her pets' trainings gave her: the loyalty that the pets panel sums, which her stat counts with the rest. */
const petsLoyaltyOf = (player) => (player.pets ?? []).reduce((sum, pet) => sum + (pet.loyalty ?? 0), 0);

export function partsOf(player, stat) {
    const { direct, fashion } = trainingOf(player, stat);
    return {
        direct: stat === 'loyalty' ? direct + petsLoyaltyOf(player) : direct,
        fashion: stat === 'loyalty' ? 0 : fashion,
        club: player.town.club ? CLUB_PART : 0,
        boyfriend: player.boyfriend && stat !== 'loyalty' ? BOYFRIEND_PART : 0,
        vip: Object.keys(player.talents ?? {}).length > 0 ? VIP_PART : 0,
    };
}

export const totalOf = (player, stat) => Object.values(partsOf(player, stat)).reduce((sum, part) => sum + part, 0);

export const totalsOf = (player) => Object.fromEntries(STATS.map((stat) => [stat, totalOf(player, stat)]));

/** Each training costs more than the one before. */
export function pricesOf(player, stat) {
    const { direct, fashion } = trainingOf(player, stat);
    return { dollars: 150 + 25 * direct, fp: 20 + 5 * fashion };
}

/** What a lady of her level has on average in each stat. */
export const averageAt = (level) => 8 + 2 * level;

/** "up" a tenth above the average, "down" a tenth below, "even" between. */
export function trendOf(player, stat) {
    const ratio = totalOf(player, stat) / averageAt(player.level);
    return ratio > 1.1 ? 'up' : ratio < 0.9 ? 'down' : 'even';
}

/** Weak when half her stats are below the average. */
export const isWeak = (player) => STATS.filter((stat) => trendOf(player, stat) === 'down').length >= 3;

export function statFlags(player) {
    return { weak: isWeak(player) ? 1 : 0, ...Object.fromEntries(STATS.map((stat) => [stat, trendOf(player, stat)])) };
}

/** Which trainings she can afford now. */
export function notifications(player) {
    const byStat = Object.fromEntries(
        STATS.filter((stat) => stat !== 'loyalty').map((stat) => {
            const { dollars, fp } = pricesOf(player, stat);
            return [stat, { fashion_points: player.fashionPoints >= fp, dollars: player.dollars >= dollars }];
        }),
    );
    const hasMain = Object.values(byStat).some((can) => can.fashion_points);
    return { has_main_notification: hasMain, has_stat_notification: byStat };
}
