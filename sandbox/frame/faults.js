import { Random } from './random.js';
import { player } from './state.js';
import { spoken } from './words.js';

const FAULT_RATE = 0.15;
// A screen asks for dozens of pictures, and would never be seen if each were as unlucky as a route.
const PICTURE_FAULT_RATE = 0.03;

let scripts = [];
let dice = null;

/** Queues { route, answer | delay | fail, status, cookies, times }. A route may end in "*". */
export function addScript(script) {
    if (script.fail && !Object.hasOwn(failures, script.fail)) {
        throw new Error(`There is no failure "${script.fail}". There are: ${Object.keys(failures).join(', ')}`);
    }
    scripts.push({ times: 1, ...script });
}

/** Turns random faults on with a seed, or off with null. */
export function setRandomFaults(seed) {
    dice = seed === null ? null : { seed, rolls: new Map() };
}

export function clearFaults() {
    scripts = [];
    dice = null;
}

/** Each route has dice of its own, so that the order in which parallel requests arrive changes nothing. */
function diceOf(route) {
    if (!dice.rolls.has(route)) {
        const seed = [...route].reduce((hash, letter) => Math.imul(hash, 31) + letter.charCodeAt(0), dice.seed);
        dice.rolls.set(route, new Random(seed));
    }
    return dice.rolls.get(route);
}

function randomFault(route) {
    const random = diceOf(route);
    if (!random.chance(/\.(png|jpe?g|webp)$/.test(route) ? PICTURE_FAULT_RATE : FAULT_RATE)) return {};
    const late = { delay: random.int(1, 30) / 10 };
    const mangle = { mangle: random };
    const failure = { fail: random.pick(['cut', 'cut', 'stall', 'empty', 'garbage', '500', '403', 'maintenance']) };
    return random.pick([late, late, late, mangle, mangle, { fail: 'refuse' }, failure]);
}

/** What is to happen to the next request of a route; empty when it is to be served as usual. */
export function nextScript(route) {
    const covers = (wanted) => (wanted.endsWith('*') ? route.startsWith(wanted.slice(0, -1)) : wanted === route);
    const script = scripts.find((candidate) => covers(candidate.route));
    if (!script) return dice ? randomFault(route) : {};
    if (--script.times === 0) scripts.splice(scripts.indexOf(script), 1);
    return script;
}

/** A refusal that the player reads, in her own language. */
const refusal = (response, status, message) => response.status(status).json(spoken({ status: '0', message }, player.lang));

/** The ways in which a request can fail, each acting on the response. */
export const failures = {
    drop: (response) => response.socket.destroy(),
    // A client asks again by itself after a drop on a connection that it had used before, but never after this.
    cut: (response) => response.socket.end('HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{'),
    stall: () => {},
    empty: (response) => response.end(),
    garbage: (response) => response.type('html').send('<br /><b>Warning</b>: {"status":'),
    refuse: (response) => refusal(response, 200, 'That cannot be done right now.'),
    403: (response) => refusal(response, 403, 'Your session has expired.'),
    405: (response) => refusal(response, 405, 'Your account has been suspended.'),
    500: (response) => response.status(500).type('html').send('<h1>Internal Server Error</h1>'),
    maintenance: (response) => response.redirect('/maintenance/index.html'),
};

function* membersOf(value) {
    if (value === null || typeof value !== 'object') return;
    for (const key of Object.keys(value)) {
        yield [value, key];
        yield* membersOf(value[key]);
    }
}

/** The reply with a picture cut short, or with one member of its JSON missing or of the wrong kind. */
export function mangled(reply, random) {
    if (reply.type !== 'json') return { ...reply, body: reply.body.slice(0, reply.body.length >> 1) };
    const answer = JSON.parse(reply.body);
    const [holder, key] = random.pick([...membersOf(answer)]) ?? [];
    if (holder) holder[key] = random.pick([undefined, null, false, '', 'x', -1, 1e12, [], {}]);
    return { ...reply, body: JSON.stringify(answer) };
}
