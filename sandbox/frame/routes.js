import { ok, Refusal, toJson } from './answers.js';
import { featureModules, mergeExports } from './features.js';
import { Fields } from './fields.js';
import { PictureAnswer } from './pictures.js';
import { player, transact } from './state.js';
import { spoken } from './words.js';

let signedIn;
let beforeSignIn;
let followers = [];
let calls = new Map();

export async function loadRoutes() {
    const modules = await featureModules('routes');
    signedIn = mergeExports(modules, 'default');
    beforeSignIn = mergeExports(modules, 'beforeSignIn');
    followers = modules.map((module) => module.after).filter(Boolean);
}

/** Runs a route and then the `after(route, player, fields)` of every routes.js, which may follow what she did. */
function serve(handler, route, fields, extras) {
    const answer = handler(player, fields, extras);
    for (const follow of followers) follow(route, player, fields);
    return answer;
}

/** Every route that the sandbox serves, before sign-in or after. */
export const routeNames = () => [...signedIn.keys(), ...beforeSignIn.keys()];

/** How often each route has done its work, unrefused, since the last time that this was asked. */
export function takeCalls() {
    const counts = routeNames().map((route) => [route, calls.get(route) ?? 0]);
    calls = new Map();
    return Object.fromEntries(counts);
}

export const jsonReply = (answer, status = 200) => ({ status, type: 'json', body: toJson(answer) });

/** The reply of the feature that serves the route; null if none does. */
export async function callRoute(route, values, extras) {
    const handler = beforeSignIn.get(route) ?? signedIn.get(route);
    if (!handler) return null;
    if (!beforeSignIn.has(route) && values.token !== player.token) {
        return jsonReply(spoken({ status: '0', message: 'Your session has expired.' }, player.lang), 403);
    }
    try {
        const answer = await transact(() => serve(handler, route, new Fields(values), extras));
        calls.set(route, (calls.get(route) ?? 0) + 1);
        return answer instanceof PictureAnswer ? answer.reply() : jsonReply(spoken(answer ?? ok(), player.lang));
    } catch (error) {
        if (error instanceof Refusal) return jsonReply(spoken(error.answer, player.lang));
        throw error;
    }
}
