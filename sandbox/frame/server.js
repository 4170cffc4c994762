import { once } from 'node:events';
import { createServer } from 'node:http';
import express from 'express';
import multer from 'multer';
import { address } from './address.js';
import { isSimulated, startClock } from './clock.js';
import { control } from './control.js';
import { exchange } from './exchange.js';
import { flatten } from './fields.js';
import { loadPictures, picture } from './pictures.js';
import { random } from './random.js';
import { callRoute, jsonReply, loadRoutes } from './routes.js';
import { listenOnSockets } from './sockets.js';
import { loadState } from './state.js';
import { languageFiles } from './texts.js';

function serveRoute(request, response, route, query) {
    const fields = { ...flatten(query), ...flatten(request.body) };
    const uploads = request.files ?? [];
    const files = uploads.map(({ buffer, ...description }) => description);
    const extras = { body: request.body, headers: request.headers, uploads, setCookie: response.cookie.bind(response) };
    return exchange(request, response, { kind: 'api', route, fields, files }, () => callRoute(route, fields, extras));
}

function serveApi(request, response) {
    const { route = '', ...query } = request.query;
    // The first step of the route is the prefix that the base address carries.
    return serveRoute(request, response, String(route).replace(/^[^/]*\//, ''), query);
}

function serveAsset(request, response) {
    const path = request.params.path.filter(Boolean).join('/');
    const [, language] = path.match(/^translation_manifests\/translations_(\w+)\.json$/) ?? [];
    const serve = () => (language ? jsonReply(languageFiles.texts(language)) : picture(path));
    return exchange(request, response, { kind: 'asset', route: path, fields: flatten(request.query) }, serve);
}

function createApp() {
    return express()
        .all('/api', multer().any(), serveApi)
        .post('/graphql', express.json(), (request, response) => serveRoute(request, response, 'graphql'))
        .get('/assets/*path', serveAsset)
        .get('/maintenance/index.html', (request, response) => response.send('<h1>Back soon</h1>'))
        .get('/store', (request, response) => response.redirect('/pages/store'))
        .get('/pages/:name', (request, response) => response.type('text').send(`The ${request.params.name} page.`))
        .post('/control/:name', express.json({ limit: '10mb' }), control);
}

async function listen(server, [port, ...others]) {
    try {
        await once(server.listen(Number(port), '127.0.0.1'), 'listening');
    } catch (error) {
        if (others.length === 0) throw error;
        await listen(server, others);
    }
}

/** Starts the sandbox and returns its address. */
export async function start({ port, player, state, clock }) {
    startClock(clock);
    if (!isSimulated()) random.seed(Date.now());

    const server = createServer({ keepAliveTimeout: 0 }, createApp());
    await Promise.all([loadState(player, state), loadRoutes(), loadPictures(), listenOnSockets(server)]);
    await listen(server, port.split(','));
    address.origin = `http://127.0.0.1:${server.address().port}`;
    return address.origin;
}
