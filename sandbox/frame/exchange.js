import { clock } from './clock.js';
import { failures, mangled, nextScript } from './faults.js';
import { journal, reportProblem } from './journal.js';

const EXCERPT_LENGTH = 300;

/** The head of an answer, for the journal. A cut through a pair of surrogates, as in an emoji of a name, would leave
 * half of one, which no JSON reader takes, and the driver could then read no entry of the journal at all. */
function excerptOf(body) {
    return body.slice(0, EXCERPT_LENGTH).toWellFormed();
}

/** The "X-Request-Id" of each request that is being kept waiting on purpose. */
export const heldRequests = new Set();

/** Says that the request is held until the given seconds have passed, or for good. */
function hold(request, response, seconds) {
    const id = request.get('X-Request-Id') ?? '';
    heldRequests.add(id);
    response.on('close', () => heldRequests.delete(id));
    if (seconds === Infinity) return undefined;
    return new Promise((resolve) => clock.after(seconds, () => resolve(heldRequests.delete(id))));
}

function scriptedReply({ answer, status }) {
    return { status, type: 'json', body: typeof answer === 'string' ? answer : JSON.stringify(answer) };
}

async function ownReply(entry, serve) {
    try {
        const reply = await serve();
        if (reply) return reply;
        // A missing picture shows as such on the screen; only a missing route is a fault in itself.
        if (entry.kind === 'api') reportProblem(entry, `no feature serves the route "${entry.route}"`);
        return { status: 404, type: 'text', body: 'Not found' };
    } catch (error) {
        reportProblem(entry, `"${entry.route}" threw ${error.stack}`);
        return { status: 500, type: 'text', body: 'Internal Server Error' };
    }
}

/** The road of every request: it is noted, meets its script or fault if it has one, and is answered by serve(). */
export async function exchange(request, response, details, serve) {
    const entry = journal.add({ method: request.method, headers: request.headers, ...details });
    const script = nextScript(entry.route);
    if (script.delay) await hold(request, response, script.delay);
    if (script.fail) {
        entry.fault = script.fail;
        if (script.fail === 'stall') hold(request, response, Infinity);
        return response.socket && failures[script.fail](response);
    }

    let reply = script.answer === undefined ? await ownReply(entry, serve) : scriptedReply(script);
    if (script.mangle) {
        entry.fault = 'mangle';
        reply = mangled(reply, script.mangle);
    }
    entry.status = reply.status ?? 200;
    if (entry.kind === 'api' && typeof reply.body === 'string') entry.answer = excerptOf(reply.body);
    for (const [name, value] of Object.entries(script.cookies ?? {})) response.cookie(name, value);
    return response.status(entry.status).type(reply.type).send(reply.body);
}
