// The far end of the network tests: HTTP and the real socket.io, plain and over TLS, and a port that never speaks.
// usage: node peer.cjs FOLDER     Prints the three ports, and exits when its standard input closes.
const { execFileSync } = require('node:child_process');
const { once } = require('node:events');
const { readFileSync } = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const net = require('node:net');
const { gzipSync } = require('node:zlib');

const fromSandbox = require('node:module').createRequire(`${__dirname}/../../sandbox/`);
const multer = fromSandbox('multer');
const { Server } = fromSandbox('socket.io');

const hits = new Map();
const readForm = multer().any();
let stored = Buffer.alloc(0);

const routes = {
    async echo(request, response) {
        await new Promise((resolve) => readForm(request, response, resolve));
        response.end(JSON.stringify({
            method: request.method,
            url: request.url,
            headers: request.headers,
            port: request.socket.remotePort,
            fields: Object.entries(request.body ?? {}),
            files: (request.files ?? []).map((file) => [file.originalname, file.mimetype, file.buffer.toString('hex')]),
            body: request.body ? '' : Buffer.concat(await request.toArray()).toString(),
        }));
    },
    hits: (request, response, query) => response.end(String(hits.get(query.get('of')) ?? 0)),
    redirect: (request, response, query) => response.writeHead(302, { location: query.get('to') }).end(),
    cookie: (request, response) => response.setHeader('set-cookie', ['a=1; Path=/', 'accessToken=x=y; HttpOnly']).end(),
    zipped: (request, response) => response.setHeader('content-encoding', 'gzip').end(gzipSync('unzipped')),
    half: (request, response) => response.writeHead(200, { 'content-length': 10 }).write('12345'),
    drop: (request) => request.resume().on('end', () => request.socket.destroy()),
    stall() {},
    async store(request, response) {
        stored = Buffer.concat(await request.toArray());
        response.end();
    },
    stored(request, response, query) {
        const etag = `"${stored.length}"`;
        response.setHeader('cache-control', query.get('control') ?? 'max-age=60').setHeader('etag', etag);
        if (request.headers['if-none-match'] === etag) response.writeHead(304).end();
        else response.end(stored);
    },
};

function serve(request, response) {
    const { pathname, searchParams } = new URL(request.url, 'http://peer');
    const name = pathname.split('/')[1];
    hits.set(name, (hits.get(name) ?? 0) + 1);
    routes[name](request, response, searchParams);
}

async function listen(server, port = 0) {
    await once(server.listen(port, '127.0.0.1'), 'listening');
    return server.address().port;
}

function withSockets(server) {
    const io = new Server(server, { transports: ['websocket'] });
    io.use((socket, next) => next(socket.handshake.query.token === 'bad' ? new Error('Who are you?') : undefined));
    io.on('connection', (socket) => {
        socket.emit('hello', socket.handshake.url);
        socket.on('echo', (...values) => socket.emit('echo', values));
        socket.on('count', () => socket.emit('count', io.engine.clientsCount));
        socket.on('kick', () => socket.disconnect());
        socket.on('ping me', () => {
            socket.conn.once('heartbeat', () => socket.emit('ponged'));
            socket.conn.sendPacket('ping');
        });
        socket.on('restart', () => {
            const { port } = server.address();
            server.closeAllConnections();
            io.close(() => setTimeout(() => listen(withSockets(http.createServer(serve)), port), 100));
        });
    });
    return server;
}

const [key, cert] = ['key.pem', 'cert.pem'].map((name) => `${process.argv[2]}/${name}`);
execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-subj',
    '/CN=localhost', '-keyout', key, '-out', cert], { stdio: 'ignore' });

Promise.all([
    withSockets(http.createServer(serve)),
    withSockets(https.createServer({ key: readFileSync(key), cert: readFileSync(cert) }, serve)),
    net.createServer((socket) => socket.on('error', () => {})),
].map((server) => listen(server))).then((ports) => console.log(ports.join(' ')));
process.stdin.resume().on('end', () => process.exit());
