// The two energies, 'arena' and 'pageant', which refill a point at a time up to their maximum.
import { clock, MINUTE, refuse } from '#sandbox';

export const SECONDS_PER_POINT = 15 * MINUTE;
const CAPACITY = 99;

function refilled(player, kind) {
    const energy = player.energy[kind];
    const gained = Math.floor((clock.now() - energy.countedAt) / SECONDS_PER_POINT);
    if (energy.points + gained >= energy.max) {
        energy.points = Math.max(energy.points, energy.max);
        energy.countedAt = clock.now();
    } else if (gained > 0) {
        energy.points += gained;
        energy.countedAt += gained * SECONDS_PER_POINT;
    }
    return energy;
}

export const energyOf = (player, kind) => refilled(player, kind).points;

export function spendEnergy(player, kind, points = 1) {
    if (energyOf(player, kind) < points) refuse("You don't have enough energy.");
    player.energy[kind].points -= points;
}

export function addEnergy(player, kind, points) {
    player.energy[kind].points = Math.min(CAPACITY, energyOf(player, kind) + points);
}

export function describeEnergy(player, kind) {
    const { points, max, countedAt } = refilled(player, kind);
    return {
        lady_energy: String(points),
        max_energy: String(max),
        max_allowed_energy_owned: String(CAPACITY),
        time_left: String(points < max ? clock.until(countedAt + SECONDS_PER_POINT) : 0),
    };
}
