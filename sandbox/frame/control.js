import { advanceClock, clock, dropTimers, secondsToNextTimer } from './clock.js';
import { heldRequests } from './exchange.js';
import { addScript, clearFaults, setRandomFaults } from './faults.js';
import { journal } from './journal.js';
import { random } from './random.js';
import { channels } from './sockets.js';
import { applyPreset, gather, player, resetPlayer } from './state.js';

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
    player: () => player,
    device: () => ({ preferences: {}, credentials: {}, ...gather('device', player) }),
    requests: ({ since = 0 }) => journal.since(since),
    script: (script) => addScript(script),
    faults: ({ seed = null }) => setRandomFaults(seed),
    emit({ event, data, channel: name }) {
        for (const channel of channels) if (!name || name === channel.name) channel.push(event, data);
    },
    drop: () => channels.forEach((channel) => channel.drop()),

    /** Moves the clock on, if asked to, and tells what is still to come. */
    advance({ seconds = 0 }) {
        advanceClock(seconds);
        return {
            now: clock.now(),
            nextTimer: secondsToNextTimer(),
            held: [...heldRequests],
            sockets: channels.flatMap((channel) => channel.traffic()),
        };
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
