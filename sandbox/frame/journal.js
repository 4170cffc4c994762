const LIMIT = 5000;

let listed = [];
let unlisted = [];
let count = 0;

/** Parallel requests arrive in any order; the client's own numbers tell in which it sent them. Sockets come last. */
const placeOf = (entry) => Number(entry.headers?.['x-request-id'] ?? Number.MAX_SAFE_INTEGER);

/** What the sandbox has received: requests, pictures and socket events, numbered from 0. */
export const journal = {
    /** Notes an entry, to which the caller adds its outcome. */
    add(entry) {
        unlisted.push(entry);
        if (unlisted.length > LIMIT) unlisted.shift();
        return entry;
    },

    since(index) {
        for (const entry of unlisted.sort((a, b) => placeOf(a) - placeOf(b))) entry.index = count++;
        listed.push(...unlisted.splice(0));
        if (listed.length > 2 * LIMIT) listed = listed.slice(-LIMIT);
        return listed.slice(Math.max(0, listed.length - (count - index)));
    },

    clear() {
        listed = [];
        unlisted = [];
    },
};

/** Marks an entry as something that is wrong in the client or the sandbox, rather than in the play. */
export function reportProblem(entry, problem) {
    entry.problem = problem;
    console.error(`sandbox: ${problem}`);
}
