import { charge, DIAMONDS, found, ok, PictureAnswer, refuse } from '#sandbox';
import { describeFurniture, describePiece, emptyRoom, FLOORS, GARDEN, keyOf, levelOf, companionOf } from './building.js';
import { DEFAULT_VIEW, ownRoomDrawing, pieceOf, roomPrice, ROOMS, viewOf, visitedRoomDrawing } from './building.js';
import { keepPhoto } from '#features/gallery/photos.js';
import { SHOW_ROOMS } from './interiors.js';
import { collectRent, describeRent } from './rent.js';
import { storedCategories, storedItems } from './storage.js';

const addressOf = (fields) => [fields.number('floor'), fields.number('room')];
const ownedRoom = (player, fields) => found(player.apartment.rooms[keyOf(...addressOf(fields))], 'room');
const isVisit = (player, fields) => fields.number('lady_id', player.ladyId) !== player.ladyId;

const describeFloors = (isOwned) =>
    new Map(
        FLOORS.map((floor) => [
            floor,
            ROOMS.map((room) => ({
                room: String(room),
                level: String(levelOf(room)),
                price: roomPrice(floor, room).amount.toLocaleString('en'),
                currency: roomPrice(floor, room).currency === DIAMONDS ? 'credits' : 'dollars',
                owned: isOwned(floor, room),
            })),
        ]),
    );

function takeOut(room, entry) {
    room.placed = room.placed.filter(({ kind, id }) => kind !== entry.text('type') || id !== entry.number('id'));
}

function place(player, room, entry) {
    const object = { kind: entry.text('type'), id: entry.number('id') };
    found(object.kind === 'item' ? pieceOf(player, object.id) : companionOf(player, object), 'piece');
    takeOut(room, entry);
    room.placed.push({
        ...object,
        x: entry.number('x_pos'),
        y: entry.number('y_pos'),
        scale: entry.number('scale'),
        rotation: Math.round(entry.number('rotation')) % 360,
        flipped: entry.number('flipped'),
        z: entry.number('z-index'),
    });
}

export default {
    'apartment/get/info'(player, fields) {
        if (isVisit(player, fields))
            return { floors: describeFloors((floor, room) => floor === 1 && room in SHOW_ROOMS) };
        const { rooms, opensWith } = player.apartment;
        return {
            default_floor: String(opensWith[0]),
            default_room: String(opensWith[1]),
            floors: describeFloors((floor, room) => keyOf(floor, room) in rooms),
            ...describeRent(player),
        };
    },

    'apartment/get/room': (player, fields) => ({
        furniture: describeFurniture(player, ownedRoom(player, fields)),
        view: describePiece(viewOf(player, ownedRoom(player, fields))),
        requiredWallpaper: fields.number('room') !== GARDEN,
    }),

    'apartment/get/roomimage': (player, fields) =>
        new PictureAnswer(
            isVisit(player, fields)
                ? visitedRoomDrawing(player, fields.number('lady_id'), fields.number('room'))
                : ownRoomDrawing(player, ...addressOf(fields)),
        ),

    'apartment/get/types': (player, fields) => storedCategories(player, ownedRoom(player, fields)),

    'apartment/get/items': (player, fields) =>
        storedItems(player, ownedRoom(player, fields), fields.number('category')),

    'apartment/save/room'(player, fields) {
        const room = ownedRoom(player, fields);
        for (const entry of fields.list('furnitures[removedItems]')) {
            if (entry.text('type') === 'view') room.view = DEFAULT_VIEW;
            takeOut(room, entry);
        }
        const viewers = fields.flag('furnitures[setViewToAllRooms]') ? Object.values(player.apartment.rooms) : [room];
        for (const entry of fields.list('furnitures[editedItems]')) {
            if (entry.text('type') === 'view') viewers.forEach((each) => (each.view = entry.number('id')));
            else place(player, room, entry);
        }
    },

    'apartment/buy/room'(player, fields) {
        const [floor, room] = addressOf(fields);
        const { rooms } = player.apartment;
        if (!FLOORS.includes(floor) || !ROOMS.includes(room) || keyOf(floor, room) in rooms)
            refuse('That room is not for sale.');
        charge(player, roomPrice(floor, room).amount, roomPrice(floor, room).currency);
        rooms[keyOf(floor, room)] = emptyRoom();
    },

    'apartment/set/default/room'(player, fields) {
        ownedRoom(player, fields);
        player.apartment.opensWith = addressOf(fields);
    },

    'apartment/collect/rent'(player) {
        collectRent(player);
        return ok(describeRent(player));
    },

    'apartment/take/picture'(player, fields) {
        ownedRoom(player, fields);
        const { photos, photoSlots } = player.gallery;
        if (photos.length >= photoSlots) refuse('Your gallery is full.', { available_photos: '0' });
        const [floor, room] = addressOf(fields);
        keepPhoto(player, { name: 'My apartment', url: `img/apartment/rooms/${floor}-${room}.jpg` });
        return ok({ message: 'The photo is in your gallery.' });
    },
};
