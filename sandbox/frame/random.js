/** Repeatable randomness (mulberry32), so that a journey gives the same result every time. */
export class Random {
    constructor(seed) {
        this.seed(seed);
    }

    seed(seed) {
        this.state = seed >>> 0;
    }

    /** From 0 up to, but not including, 1. */
    next() {
        this.state = (this.state + 0x6d2b79f5) >>> 0;
        let bits = Math.imul(this.state ^ (this.state >>> 15), this.state | 1);
        bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
        return ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
    }

    /** From min to max, both included. */
    int(min, max) {
        return min + Math.floor(this.next() * (max - min + 1));
    }

    chance(probability) {
        return this.next() < probability;
    }

    pick(list) {
        return list[this.int(0, list.length - 1)];
    }

    shuffled(list) {
        const left = [...list];
        return list.map(() => left.splice(this.int(0, left.length - 1), 1)[0]);
    }
}

export const random = new Random(1);
