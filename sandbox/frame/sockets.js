import { Server } from 'socket.io';
import { Refusal, toJson } from './answers.js';
import { isSimulated } from './clock.js';
import { featureModules, mergeExports } from './features.js';
import { flatten } from './fields.js';
import { journal, reportProblem } from './journal.js';
import { transact } from './state.js';

// Pings run on the real clock, so a client on a simulated one must never come to expect the next.
const NO_PINGS = { pingInterval: 2 ** 30 };

/** One of the two socket.io servers. */
class Channel {
    #server;

    constructor(name, path) {
        this.name = name;
        this.path = path;
    }

    get #clients() {
        return [...this.#server.sockets.sockets.values()];
    }

    get isConnected() {
        return this.#clients.length > 0;
    }

    /** Sends an event to the client, if she is connected. */
    push(event, ...args) {
        for (const client of this.#clients) this.#send(client, event, args);
    }

    /** Sends an event to the client, if she has joined that room. */
    pushTo(room, event, ...args) {
        for (const client of this.#clients) if (client.rooms.has(String(room))) this.#send(client, event, args);
    }

    /** Cuts the connections as a failing network would, so that clients come back by themselves. */
    drop() {
        for (const client of this.#clients) client.conn.close();
    }

    listen(httpServer, handlers) {
        const options = { path: this.path, transports: ['websocket'], serveClient: false, destroyUpgrade: false };
        this.#server = new Server(httpServer, { ...options, ...(isSimulated() && NO_PINGS) });
        this.#server.on('connection', (client) => {
            client.onAny((event, ...args) => this.#receive(client, event, args, handlers.get(event)));
            this.#receive(client, 'connect', [{ ...client.handshake.query }], handlers.get('connect') ?? (() => {}));
        });
    }

    #send(client, event, args) {
        client.emit(event, ...JSON.parse(toJson(args)));
    }

    #receive(client, event, [data], handler) {
        const fields = flatten(typeof data === 'object' ? data : { value: data ?? null });
        const entry = journal.add({ kind: 'socket', method: this.name, route: event, fields });
        if (!handler) return reportProblem(entry, `no feature serves the ${this.name} socket's event "${event}"`);
        try {
            return transact((player) => handler(player, data, client));
        } catch (error) {
            if (error instanceof Refusal) return (entry.answer = toJson(error.answer));
            return reportProblem(entry, `"${event}" threw ${error.stack}`);
        }
    }
}

export const gameSocket = new Channel('game', '/socket.io/');
export const chatSocket = new Channel('chat', '/chat/socket.io/');
export const channels = [gameSocket, chatSocket];

export async function listenOnSockets(httpServer) {
    const modules = await featureModules('sockets');
    for (const channel of channels) channel.listen(httpServer, mergeExports(modules, channel.name));
}
