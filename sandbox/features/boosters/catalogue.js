import { clock, DIAMONDS, DOLLARS, EMERALDS, HOUR } from '#sandbox';

const STATS = ['style', 'creativity', 'devotion', 'beauty', 'generosity', 'loyalty'];
const GRADES = [
    { value: 5, isPercentage: false, hours: 1, price: 50, currency: DOLLARS },
    { value: 10, isPercentage: true, hours: 6, price: 8, currency: EMERALDS },
    { value: 25, isPercentage: true, hours: 24, price: 20, currency: DIAMONDS },
];

/** Numbered 101 to 106 for dollars, 201 to 206 for emeralds and 301 to 306 for diamonds. */
export const BOOSTERS = GRADES.flatMap((grade, group) =>
    STATS.map((stat, index) => ({ id: 100 * (group + 1) + index + 1, stat, group, ...grade })),
);

export const findBooster = (id) => BOOSTERS.find((booster) => booster.id === id);

/** Her `{ owned, until }` of a booster, which can be changed. */
export const stockOf = (player, id) => (player.boosters[id] ??= { owned: 0, until: 0 });

/** The end of a period that lasts that much longer, or that starts now. */
export const extended = (until, seconds) => Math.max(until ?? 0, clock.now()) + seconds;

export const bonusName = ({ value, isPercentage }) => `+${value}${isPercentage ? '%' : ''}`;

export function describeBooster(player, booster) {
    const { owned, until } = stockOf(player, booster.id);
    const { id, price, currency, stat, hours, value, group } = booster;
    return {
        id: String(id),
        boosterBonusName: bonusName(booster),
        price: String(price),
        currency,
        purchasable: '1',
        amountOwned: String(owned),
        activeTimeLeft: String(clock.until(until)),
        booster: { stats: stat, time: String(hours * HOUR), value: String(value), group: String(group) },
    };
}
