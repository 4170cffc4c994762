// A sandbox of its own for a test, on a port of its own, with the veteran and a clock that stands at 1000.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';

const main = fileURLToPath(new URL('../main.js', import.meta.url));

export async function startSandbox(context, ...options) {
    const child = spawn('node', [main, '--port=0', '--player=veteran', '--clock=1000', '--until-eof', ...options]);
    context.after(() => child.stdin.end());
    const origin = String(await once(child.stdout, 'data')).trim();
    return {
        origin,
        post(route, fields = {}) {
            const body = new FormData();
            for (const [name, value] of Object.entries(fields)) body.append(name, value);
            return fetch(`${origin}/api?route=mobile/${route}`, { method: 'POST', body });
        },
        async control(name, body = {}) {
            const request = { method: 'POST', headers: { 'Content-Type': 'application/json' } };
            return (await fetch(`${origin}/control/${name}`, { ...request, body: JSON.stringify(body) })).json();
        },
    };
}
