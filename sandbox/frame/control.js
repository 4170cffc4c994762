import { advanceClock, clock, dropTimers } from './clock.js';
import { heldRequests } from './exchange.js';
import { addScript, clearFaults, setRandomFaults } from './faults.js';
import { journal } from './journal.js';
import { random } from './random.js';
import { takeCalls } from './routes.js';
import { channels } from './sockets.js';
import { applyPreset, gather, player, resetPlayer, transact } from './state.js';

/** What the driver and the tests can ask for: POST /control/NAME with a JSON object. */
const commands = {
    reset({ player: kind }) {
        random.seed(1);
        dropTimers();
        clearFaults();
        journal.clear();
        resetPlayer(kind);
    },
    preset: ({ name }) => applyPreset(name),
    player: (changes) => transact(() => Object.assign(player, changes)),
    device: () => ({ preferences: {}, credentials: {}, ...gather('device', player) }),
    requests: ({ since = 0 }) => journal.since(since),
    calls: () => takeCalls(),
    script: (script) => addScript(script),
    faults: ({ seed = null }) => setRandomFaults(seed),
    emit({ event, data, channel: name }) {
        const chosen = channels.filter((channel) => channel.isConnected && (!name || name === channel.name));
        for (const channel of chosen) channel.push(event, data);
        return { receivers: chosen.length };
    },
    drop: () => channels.forEach((channel) => channel.drop()),

    /** Moves the clock on, if asked to, and tells which requests are being held. */
    advance({ seconds = 0 }) {
        advanceClock(seconds);
        return { now: clock.now(), held: [...heldRequests] };
    },
};

export function control(request, response) {
    const { name } = request.params;
    try {
        if (!Object.hasOwn(commands, name)) throw new Error(`There is no command "${name}"`);
        response.json(commands[name](request.body ?? {}) ?? {});
    } catch (error) {
        response.status(400).json({ error: error.message });
    }
}
