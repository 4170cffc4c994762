import { clock, HOUR } from '#sandbox';

/** Her duels in the arena, and the ladies she met, so that the next opponent is another. */
export const fresh = () => ({ arena: { duels: 0, won: 0, met: [], event: false } });

// The veteran's duels earn the hearts of the running event too.
export const veteran = () => ({ arena: { duels: 48, won: 29, met: [], event: true } });

export const presets = {
    /** Her first car drives her beauty and style up while she duels. */
    'car-boosted': (player) => (player.carBoost = { carId: 1, endsAt: clock.now() + 2 * HOUR }),
    /** No event is running, so that a duel pays no hearts. */
    'no-arena-event': (player) => (player.arena.event = false),
    /** Each win pays an emerald, rather than now and then. */
    'emerald-wins': (player) => (player.arena.emeraldWins = true),
    /** Her dust bar one short of full, so that a win's dust fills it and starts the next. */
    'dust-nine': (player) => (player.emeraldDust = 9),
};
