import { parseArgs } from 'node:util';
import { start } from './frame/server.js';
import { loadRoutes, routeNames } from './frame/routes.js';
import { loadState, presetNames } from './frame/state.js';

const usage = `Usage: node sandbox/main.js [options]
Serves the game on loopback and prints its address.

  --port N[,N]      the first of these that is free; 0 is any (default 8470)
  --player NAME     fresh or veteran: who to start as when there is no saved state (default fresh)
  --state FILE      keep the player in this file between runs
  --clock SECONDS   start at this unix time, and move only when told to
  --list-presets    print the names of the presets instead
  --list-routes     print the routes that it serves instead
  --until-eof       exit when standard input closes, so that no copy outlives whoever started it`;

try {
    const { values } = parseArgs({
        options: {
            port: { type: 'string', default: '8470' },
            player: { type: 'string', default: 'fresh' },
            state: { type: 'string' },
            clock: { type: 'string' },
            'until-eof': { type: 'boolean' },
            'list-presets': { type: 'boolean' },
            'list-routes': { type: 'boolean' },
            help: { type: 'boolean' },
        },
    });
    if (values.help) {
        console.log(usage);
    } else if (values['list-presets']) {
        await loadState(values.player);
        console.log(presetNames().join('\n'));
    } else if (values['list-routes']) {
        await loadRoutes();
        console.log(routeNames().join('\n'));
    } else {
        if (values['until-eof']) process.stdin.on('end', () => process.exit()).resume();
        console.log(await start(values));
        // Whoever started it reads no further than the address.
        console.log = console.error;
    }
} catch (error) {
    console.error('sandbox:', error.syscall || error.code?.startsWith('ERR_PARSE_ARGS') ? error.message : error);
    process.exit(1);
}
