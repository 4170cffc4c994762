const limit = 5000;

let entries = [];
let count = 0;

/** What the sandbox has received: requests, pictures and socket events, numbered from 0. */
export const journal = {
    /** Notes an entry, to which the caller adds its outcome, and a "problem" if it should fail a journey. */
    add(details) {
        const entry = { index: count++, ...details };
        entries.push(entry);
        if (entries.length > limit) entries.shift();
        return entry;
    },

    since: (index) => entries.filter((entry) => entry.index >= index),
    clear: () => (entries = []),
};

/** Marks an entry as something that is wrong in the client or the sandbox, rather than in the play. */
export function reportProblem(entry, problem) {
    entry.problem = problem;
    console.error(`sandbox: ${problem}`);
}
