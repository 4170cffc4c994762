import { along, between, cornered, distance, points, reversed, shape, steps } from './geometry.js';

const valueAt = (value, t) => (typeof value === 'function' ? value(t) : value);

/**
 * A surface between two rails: a limb, a torso, a skirt or a lock of hair.
 * A place on it is (t, u): t counts the rails' points downward, u runs across from -1 to 1.
 * Ease is the room that cloth leaves on each side: pixels, or a function of t.
 */
export class Tube {
    constructor(first, second) {
        this.rails = [first, second].map((rail) => (typeof rail === 'string' ? points(rail) : rail));
        this.end = this.rails[0].length - 1;
    }

    at(t, u, ease = 0) {
        const [p, q] = this.rails.map((rail) => along(rail, t));
        return between(p, q, (u + 1) / 2 + (u * valueAt(ease, t)) / (distance(p, q) || 1));
    }

    /** The points of a line that runs down the surface. */
    down(u, from, to, ease = 0) {
        const count = Math.max(2, Math.ceil(Math.abs(to - from) * 3));
        return steps(from, to, count, (t) => this.at(t, valueAt(u, t), ease));
    }

    /** The points of a line around the surface, which sags by `sag` rows in the middle as a hem does. */
    across(t, ease = 0, sag = 0.1) {
        return steps(-1, 1, 6, (u) => this.at(t + sag * (1 - u * u), u, valueAt(ease, t)));
    }

    /** Path data of the stretch between two rows. */
    section(from, to, ease = 0, sag = 0.1) {
        return shape([
            ...cornered(this.down(-1, from, to, ease)),
            ...this.across(to, ease, sag).slice(1, -1),
            ...cornered(this.down(1, to, from, ease)),
            ...reversed(this.across(from, ease, sag).slice(1, -1)),
        ]);
    }
}
