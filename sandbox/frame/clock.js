import { transact } from './state.js';

export const MINUTE = 60;
export const HOUR = 60 * MINUTE;
export const DAY = 24 * HOUR;

let frozenAt = null;
let skipped = 0;
let timers = [];

const exactTime = () => (frozenAt ?? Date.now() / 1000) + skipped;

function runDueTimers() {
    while (timers.length > 0 && timers[0].due <= exactTime()) transact(timers.shift().action);
}

/** The server's time. Features never read Date: under the driver, time is simulated. */
export const clock = {
    /** Unix time in whole seconds. */
    now: () => Math.floor(exactTime()),

    /** Seconds left until a unix time; never negative. */
    until: (time) => Math.max(0, time - clock.now()),

    /** A unix time as the server writes dates: "2025-06-02 12:00:00". */
    date: (time = clock.now()) => new Date(time * 1000).toISOString().slice(0, 19).replace('T', ' '),

    /** Runs (player) => … later, as for another lady's reply. Timers do not outlive the process. */
    after(seconds, action) {
        timers.push({ due: exactTime() + seconds, action });
        timers.sort((a, b) => a.due - b.due);
    },
};

/** Starts the clock: the real one, or one that stands at the given time until it is advanced. */
export function startClock(time) {
    if (time === undefined) setInterval(runDueTimers, 100).unref();
    else frozenAt = Number(time);
}

export function advanceClock(seconds) {
    skipped += seconds;
    runDueTimers();
}

export const isSimulated = () => frozenAt !== null;
export const dropTimers = () => (timers = []);
