// The rooms of the parties. `player.partyRoom.rooms` holds each party's room as its host last saved it, by party id,
// as `{ placed, saves }`; `player.partyRoom.decoration` is the room that the planning's decoration step furnishes. A
// placed object is `{ kind, id, x, y, scale, rotation, flipped, z }`: `kind` is "item", "lady", "boyfriend" or
// "guest", and a guest's `id` is her place in the party's list of guests.

import { drawLook, flatPath } from '#art/figures/index.js';
import { findFurniture, furnitureNamed, furniturePath, furnitureThumbPath, roomDrawing } from '#art/furniture/index.js';
import { pieceRecord } from '#features/furniture/ownership.js';
import { cast, ladyById, lookOf } from '#features/town/cast.js';
import { DECORATIONS, findDecoration } from './decorations.js';

/** The furniture that a party brings besides its decorations, as `[item name, colours]`: one piece of each colour. */
const STOCK = [
    ['Petal Chair', [69, 5, 42]], ['Medallion Chair', [69, 79]], ['Wing Chair', [42]], ['Pleated Pouf', [69, 5]],
    ['Shell Sofa', [69]], ['Chesterfield', [5]], ['Marble Coffee Table', [1]], ['Pedestal Table', [1, 64]],
    ['Crystal Chandelier', [37]], ['Pleated Floor Lamp', [65]], ['Vase of Roses', [69, 79]], ['Balloon Bouquet', [33, 79]],
    ['Chevron Parquet', [75]], ['Marble Diamonds', [37]], ['Candy Stripes', [77]], ['Rose Trellis', [65]],
];
const FIRST_PIECE = 8001;

export const itemOf = (itemId) => findFurniture(itemId) ?? findDecoration(itemId);

/** A party's own pieces `{ id, itemId, color }`: the same for every party, since each brings its own. */
export const PIECES = [
    ...DECORATIONS.map((item) => ({ itemId: item.id, color: item.colors[0] })),
    ...STOCK.flatMap(([name, colors]) => colors.map((color) => ({ itemId: furnitureNamed(name).id, color }))),
].map((piece, index) => ({ id: FIRST_PIECE + index, ...piece }));

export const pieceById = (id) => PIECES.find((piece) => piece.id === id);

/** Where a piece's picture is, with "$color" left for the client when no colour is given. */
export function picturePath(item, color = '$color') {
    if (findFurniture(item.id)) return furniturePath(item, color);
    return `img/party/decor/${item.id}-c${color}.png`;
}
export const thumbPath = (item, color) =>
    findFurniture(item.id) ? furnitureThumbPath(item, color) : `img/party/decor/thumbs/${item.id}-c${color}.png`;

/** Guests stand in a room at a size of their own, smaller than the flat pictures of ladies. */
export const GUEST_FIGURE = { box: [0, 0, 512, 1024], scale: 0.5 };
export const guestFigurePath = (lady) => `img/party/guests/${lady.id}.png`;

/** Every party has as many guests as it says, who are the ladies of the town in their order. Some have no figure. */
export function guestsOf(party) {
    return cast()
        .slice(0, Math.min(party.guests ?? 0, cast().length))
        .map((lady, index) => ({ id: index + 1, lady, hasFigure: index % 7 !== 6 }));
}

export const describeGuest = ({ id, lady, hasFigure }) => ({
    id: String(id),
    lady_id: String(lady.id),
    player_id: String(lady.playerId),
    level: String(lady.level),
    name: lady.name,
    img_url: guestFigurePath(lady),
    online: String(id % 3 === 0 ? 0 : 1),
    item_id: String(hasFigure ? lady.id : -1),
    misc_type: 'guest',
});

/** The room that a party opens with until its host saves one: a dance floor with a few of its pieces, and at her own
 * party the player herself and her partner in what they wear. */
export function firstRoom(party) {
    const placed = (kind, id, x, y, scale = 0.5, z = 0) => ({ kind, id, x, y, scale, rotation: 0, flipped: 0, z });
    const pieceOf = (name) => PIECES.find((piece) => itemOf(piece.itemId).name === name).id;
    return {
        saves: 0,
        placed: [
            placed('item', pieceOf('Marble Diamonds'), 0, 420, 1),
            placed('item', pieceOf('Rose Trellis'), 0, 0, 1),
            placed('item', pieceOf('Crystal Chandelier'), 560, 20, 0.5, 1),
            placed('item', pieceOf('Shell Sofa'), 120, 300, 0.5, 2),
            placed('item', pieceOf('Balloon Bouquet'), 980, 260, 0.5, 3),
            ...(party.host ? townGuests(party) : party.guests ? [placed('guest', 1, 760, 200, 0.5, 4)] : []),
            ...(party.host ? [] : [placed('lady', 0, 480, 150, 0.25, 5), placed('boyfriend', 0, 610, 150, 0.25, 5)]),
        ],
    };
}

/** Where the guests of a town party stand in its room, from the back of the floor to its front: a figure's box is 256
 * high, so these put her feet between the floor's top (420) and the room's foot. */
const GUEST_PLACES = [[560, 190], [300, 200], [820, 210], [680, 235], [180, 250], [940, 265], [430, 285]];

/** A town party's room shows a crowd: as many of its guests as have a figure, up to a room's worth. */
function townGuests(party) {
    return guestsOf(party)
        .filter(({ hasFigure }) => hasFigure)
        .slice(0, GUEST_PLACES.length)
        .map(({ id }, index) => {
            const [x, y] = GUEST_PLACES[index];
            return { kind: 'guest', id, x, y, scale: 0.5, rotation: 0, flipped: index % 2, z: 4 + index };
        });
}

export const roomOf = (player, party) => player.partyRoom.rooms[party.id] ?? firstRoom(party);

/** The picture of a party's room as last saved, which is what the party's answers name as its "room_image". */
export const roomImageOf = (player, party) => `img/party/room/${party.id}-${roomOf(player, party).saves}.jpg`;

const describeItemPiece = ({ id, itemId, color }) =>
    pieceRecord({ id, item: itemOf(itemId), color }, thumbPath, picturePath);

/** The pieces of a room, for "used_items" or the decoration step's room. */
export function describePlaced(party, placed, host) {
    const guests = party ? guestsOf(party) : [];
    return placed.flatMap((each) => {
        const where = {
            x_pos: String(each.x), y_pos: String(each.y), scale: String(each.scale), rotation: String(each.rotation),
            flipped: String(each.flipped), 'z-index': String(each.z),
        };
        if (each.kind === 'item') {
            const piece = pieceById(each.id) ?? decorationPiece(each.id);
            return piece ? [{ ...describeItemPiece(piece), ...where }] : [];
        }
        if (each.kind === 'guest') {
            const guest = guests.find(({ id }) => id === each.id);
            if (!guest?.hasFigure) return [];
            return [{ ...describeGuest(guest), type: 'guest', item_id: String(guest.lady.id), images: [describeGuest(guest).img_url], ...where }];
        }
        const look = each.kind === 'lady' ? host.lady : host.boyfriend;
        return look ? [{ id: '0', item_id: '0', type: each.kind, name: each.kind, images: [flatPath(look)], ...where }] : [];
    });
}

/** The pieces of the decoration step, one of each colour of every catalogue item that a party may use. */
export const decorationPiece = (id) => {
    const itemId = Math.floor(id / 100);
    const item = itemOf(itemId);
    return item && item.colors.includes(id % 100) ? { id, itemId, color: id % 100 } : null;
};
export const decorationPieceId = (item, color) => item.id * 100 + color;

/** The wedding hall with eleven pieces of the decoration step in place: a floor and a wallpaper, lights and the
 * party's decorations. */
export function decoratedHall() {
    const piece = (item, color = item.colors[0]) => decorationPieceId(item, color);
    const decoration = (name) => DECORATIONS.find((item) => item.name === name);
    const pieces = [
        [furnitureNamed('Chevron Parquet'), 0, 420, 1],
        [furnitureNamed('Rose Trellis'), 0, 0, 1],
        [furnitureNamed('Crystal Chandelier'), 560, 20],
        [decoration('Party Bunting No. 4'), 160, 130],
        [decoration('Lantern String No. 3'), 880, 110],
        [decoration('Balloon Cluster No. 2'), 40, 250],
        [decoration('Balloon Cluster No. 5'), 1160, 250],
        [decoration('Gift Tower No. 3'), 300, 380],
        [decoration('Gift Tower No. 4'), 960, 360],
        [furnitureNamed('Pedestal Table'), 620, 420],
        [furnitureNamed('Vase of Roses'), 645, 360],
    ];
    return {
        saves: 1,
        placed: pieces.map(([item, x, y, scale = 0.5], z) => ({ kind: 'item', id: piece(item), x, y, scale, rotation: 0, flipped: 0, z })),
    };
}

/** A room as a picture, which the server renders each time it is saved. */
export function roomPicture(party, placed, host) {
    const guests = party ? guestsOf(party) : [];
    const figure = (look, scale) => ({ size: [512 * scale, 1024 * scale], markup: `<g transform="scale(${scale})">${drawLook(look)}</g>` });
    const placements = [...placed]
        .sort((a, b) => a.z - b.z)
        .map((each) => {
            if (each.kind === 'item') {
                const piece = pieceById(each.id) ?? decorationPiece(each.id);
                return piece && { ...each, item: itemOf(piece.itemId), color: piece.color };
            }
            const look =
                each.kind === 'guest'
                    ? guests.find(({ id }) => id === each.id)?.lady && lookOf(guests.find(({ id }) => id === each.id).lady)
                    : each.kind === 'lady' ? host.lady : host.boyfriend;
            return look && { ...each, picture: figure(look, each.kind === 'guest' ? GUEST_FIGURE.scale : 1.25) };
        })
        .filter(Boolean);
    return roomDrawing({ placements });
}

export const hostLooks = (player, party) =>
    party.host ? { lady: lookOf(ladyById(party.host)), boyfriend: null } : { lady: player.lady, boyfriend: player.boyfriend };
