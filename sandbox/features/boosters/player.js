import { clock, DAY, HOUR } from '#sandbox';

/** `talents` and `energyPacks` hold the time at which each ends. */
export const fresh = () => ({ boosters: {}, talents: {}, energyPacks: {}, hasFreeRefill: false });

export const veteran = () => ({
    boosters: { 102: { owned: 3, until: 0 }, 104: { owned: 1, until: clock.now() + 2 * HOUR } },
    talents: { 3: clock.now() + 3 * DAY + 5 * HOUR },
});

export const presets = { freeRefill: (player) => (player.hasFreeRefill = true) };
