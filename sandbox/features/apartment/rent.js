import { clock, DAY, DOLLARS, grant, HOUR, refuse } from '#sandbox';

const INTERIOR_TALENT = 2;

function hourlyRent(player, level = player.level) {
    const rent = 10 + 2 * level + 5 * Object.keys(player.apartment.rooms).length;
    return player.talents?.[INTERIOR_TALENT] > clock.now() ? 2 * rent : rent;
}

/** Rent comes in by the hour, for a day at most. */
const secondsEarning = (player) => Math.min(DAY, clock.now() - player.apartment.collectedAt);

const rentDue = (player) => Math.floor(secondsEarning(player) / HOUR) * hourlyRent(player);

export const isRentFull = (player) => secondsEarning(player) === DAY;

export const describeRent = (player) => ({
    current_income: String(rentDue(player)),
    current_level_income: String(hourlyRent(player)),
    next_level_income: String(hourlyRent(player, player.level + 1)),
    time_until_max_income: String(DAY - secondsEarning(player)),
    time_until_next_income: String(HOUR - (secondsEarning(player) % HOUR)),
});

export function collectRent(player) {
    if (rentDue(player) === 0) refuse('There is no rent to collect yet.');
    grant(player, rentDue(player), DOLLARS);
    player.apartment.collectedAt = clock.now();
}
