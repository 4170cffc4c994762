// A running party's pictures: its room as its host decorated it, and the bonuses of its program.

import { drawLook } from '#art/figures/index.js';
import { placed } from '#art/figures/drawing/svg.js';
import { glints, iconPicture, partyRoom, scenePicture, symbol } from '#art/scenes/index.js';
import { ladyById, lookOf } from '#features/town/cast.js';

const ROOM = [1340, 630];
const KINDS = { 103: 'club', 501: 'garden', 502: 'ball', 503: 'club', 504: 'garden' };
const MOODS = { 103: 'night', 501: 'sunset', 502: 'gala', 503: 'night', 504: 'rose' };
const HOSTS = { 501: 2101, 502: 2102, 503: 2109, 504: 2106 };
const FIGURE = { canvas: 512, height: 1024 };

/** The ladies of the party standing about the room, the host in the middle. */
function ladies(ids) {
    const tall = ROOM[1] * 0.7;
    const scale = tall / FIGURE.height;
    return ids.map((id, index) => {
        const x = ROOM[0] * (0.5 + (index % 2 ? 1 : -1) * Math.ceil(index / 2) * 0.2) - (FIGURE.canvas * scale) / 2;
        return placed([x, ROOM[1] * 0.97 - tall], { scale }, drawLook(lookOf(ladyById(id))));
    });
}

function room(id, saved) {
    const host = HOSTS[id] ?? 2111;
    const guests = saved ? [host, 2111, 2105, 2112, 2119] : [host, 2111, 2105];
    return scenePicture(ROOM, 0.5, partyRoom({ kind: KINDS[id] ?? 'ball', mood: MOODS[id] ?? 'gala', size: ROOM }),
        ...ladies(guests), glints([0, 0, ...ROOM], saved ? 14 : 8, '#FFFFFF', Number(id), 16));
}

export default {
    'img/party/rooms/{id}': ({ id }) => room(id, false),
    'img/party/rooms/{id}-saved': ({ id }) => room(id, true),
    'img/party/bonus/{name}': () => iconPicture(256, symbol('lipstick', { mood: 'rose' })),
};
