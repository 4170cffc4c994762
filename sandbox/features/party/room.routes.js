// The party room: its furniture, its guests and its saves, the bridesmaid's photo of it, and the room that the
// planning's decoration step furnishes.

import { found, ok, refuse } from '#sandbox';
import { FURNITURE, TYPE } from '#art/furniture/index.js';
import { keepPhoto } from '#features/gallery/photos.js';
import { partyById, RUNNING, statusOf, WEDDING } from './parties.js';
import { DECORATIONS } from './decorations.js';
import {
    decorationPiece, decorationPieceId, describeGuest, describePlaced, guestsOf, hostLooks, itemOf, picturePath,
    PIECES, roomImageOf, roomOf, thumbPath,
} from './room.js';

const GUESTS_PER_PAGE = 50;
const BACKGROUNDS = [TYPE.floors, TYPE.wallpapers];

function runningParty(player, fields) {
    const party = found(partyById(player, fields.text('party_id')), 'party');
    if (statusOf(party) !== RUNNING) refuse('This party is over.');
    return party;
}

const isHost = (party) => party.host === 0;

const categoryName = (type) => {
    const name = Object.keys(TYPE).find((key) => TYPE[key] === type);
    return name[0].toUpperCase() + name.slice(1);
};

/** The categories of a set of pieces, with how many of each stand in the room. */
function describeCategories(pieces, placed) {
    const types = [...new Set(pieces.map((piece) => itemOf(piece.itemId).type))];
    return types.map((type) => {
        const ofType = pieces.filter((piece) => itemOf(piece.itemId).type === type);
        const used = ofType.filter((piece) => placed.some((each) => each.kind === 'item' && each.id === piece.id));
        return { type: String(type), label: categoryName(type), count: String(ofType.length), used: String(used.length) };
    });
}

/** The items of a category, each with its pieces by colour. */
function describeItems(pieces, type) {
    const ofType = pieces.filter((piece) => itemOf(piece.itemId).type === type);
    return [...new Set(ofType.map((piece) => piece.itemId))].map((itemId) => {
        const item = itemOf(itemId);
        const owned = ofType.filter((piece) => piece.itemId === itemId);
        return {
            id: String(owned[0].id),
            item_id: String(item.id),
            type: String(item.type),
            num: String(item.num),
            name: item.name,
            misc_type: 'item',
            scale: String(BACKGROUNDS.includes(type) ? 1 : item.scale),
            thumb: thumbPath(item, owned[0].color),
            images: [picturePath(item)],
            colors: new Map(owned.map(({ color }) => [color, owned.filter((p) => p.color === color).map(({ id }) => String(id))])),
        };
    });
}

/** The objects of a saved room, as the client sends them, less the plain floor and wallpaper that every room has. */
function readPlaced(fields, isKnown) {
    const isDefault = (entry) => entry.text('type') === 'item' && entry.number('id') === 0;
    return fields.list('items').filter((entry) => !isDefault(entry)).map((entry) => {
        const kind = entry.text('type');
        const placed = {
            kind, id: entry.number('id'), x: entry.number('x_pos'), y: entry.number('y_pos'), scale: entry.number('scale'),
            rotation: Math.round(entry.number('rotation')) % 360, flipped: entry.number('flipped'), z: entry.number('z-index'),
        };
        if (!isKnown(placed)) refuse('That is not part of this room.');
        return placed;
    });
}

const roomAnswer = (party, room, host) => ({
    furniture: describePlaced(party, room.placed, host),
    view: {},
    requiredWallpaper: 'true',
});

/** What a room of this party may hold: its own pieces, its guests with a figure, and its host. */
const belongsTo = (party) => (placed) =>
    (placed.kind === 'item' && PIECES.some(({ id }) => id === placed.id)) ||
    (placed.kind === 'guest' && guestsOf(party).some(({ id, hasFigure }) => id === placed.id && hasFigure)) ||
    ['lady', 'boyfriend'].includes(placed.kind);

const DECORATION_PIECES = [...DECORATIONS, ...FURNITURE.filter(({ type }) => type !== TYPE.views && type !== TYPE.windows)]
    .flatMap((item) => item.colors.map((color) => ({ id: decorationPieceId(item, color), itemId: item.id, color })));

export default {
    'party/room/data'(player, fields) {
        const party = runningParty(player, fields);
        const room = roomOf(player, party);
        return {
            used_items: roomAnswer(party, room, hostLooks(player, party)),
            inventory_categories: describeCategories(PIECES, room.placed),
        };
    },

    'party/room/inventory/category'(player, fields) {
        runningParty(player, fields);
        return describeItems(PIECES, fields.number('category_id'));
    },

    'party/room/save'(player, fields) {
        const party = runningParty(player, fields);
        if (!isHost(party)) refuse('Only the host can change the room.');
        const saves = (roomOf(player, party).saves ?? 0) + 1;
        player.partyRoom.rooms[party.id] = { placed: readPlaced(fields, belongsTo(party)), saves };
        return ok({ message: 'Your party room is saved.', room_image: roomImageOf(player, party) });
    },

    'party/guests/search'(player, fields) {
        const party = runningParty(player, fields);
        const text = fields.text('guest', '').toLowerCase();
        const guests = guestsOf(party).filter(({ lady }) => lady.name.toLowerCase().includes(text));
        const offset = fields.number('offset', 0);
        return {
            data: {
                guests_per_page: String(GUESTS_PER_PAGE),
                guests_count: String(guests.length),
                guests: guests.slice(offset, offset + GUESTS_PER_PAGE).map(describeGuest),
            },
        };
    },

    'party/take/photo/bridesmaid'(player, fields) {
        const party = runningParty(player, fields);
        if (party.type !== WEDDING) refuse('Photos of the room are taken at weddings.');
        const placed = readPlaced(fields, belongsTo(party));
        player.partyRoom.photos.push({ partyId: party.id, placed });
        keepPhoto(player, { name: party.name, url: `img/party/room/photo-${player.partyRoom.photos.length}.jpg` });
        return ok({ message: 'The photo is in your gallery.' });
    },

    'party/planning/decorate/get/room': (player) => roomAnswer(null, player.partyRoom.decoration, hostLooks(player, { host: 0 })),

    'party/planning/decorate/get/types': (player) => describeCategories(DECORATION_PIECES, player.partyRoom.decoration.placed),

    'party/planning/decorate/get/items': (player, fields) => describeItems(DECORATION_PIECES, fields.number('category')),

    'party/planning/decorate/save/room'(player, fields) {
        const isKnown = (placed) => ['lady', 'boyfriend'].includes(placed.kind) || (placed.kind === 'item' && decorationPiece(placed.id));
        const { decoration } = player.partyRoom;
        player.partyRoom.decoration = { placed: readPlaced(fields, isKnown), saves: decoration.saves + 1 };
        return ok({ message: 'Your decoration is saved.' });
    },
};
