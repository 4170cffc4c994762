// `player.apartment.rooms` holds the rooms that she owns, by "floor/room", each as `{ view, placed }`.
// A placed object is `{ kind, id, x, y, scale, rotation, flipped, z }`, where `kind` is "item" or a companion's word.

import { drawLook, flatPath } from '#art/figures/index.js';
import { DEFAULTS, findFurniture, furniturePath, furnitureThumbPath, roomDrawing } from '#art/furniture/index.js';
import { lookOfLady } from '#features/avatar/catalogue.js';
import { CAR_SIZE, drawCar } from '#features/cars/drawing.js';
import { carPath, CARS, describeCar } from '#features/cars/garage.js';
import { pieceRecord } from '#features/furniture/ownership.js';
import { DIAMONDS, DOLLARS } from '#sandbox';
import { HOST, SHOW_ROOMS } from './interiors.js';

export const FLOORS = [1, 2, 3, 4];
export const ROOMS = [0, 1, 2, 3, 4];
export const GARDEN = 0;
/** The id of the view that every room starts with. */
export const DEFAULT_VIEW = 1;

export const keyOf = (floor, room) => `${floor}/${room}`;
export const emptyRoom = () => ({ view: DEFAULT_VIEW, placed: [] });

export const levelOf = (room) => [8, 1, 4, 14, 30][room];

export const roomPrice = (floor, room) =>
    room === GARDEN || room === 4
        ? { amount: 60 * floor, currency: DIAMONDS }
        : { amount: 1500 * floor * room, currency: DOLLARS };

/** A piece that she owns, with its catalogue `item`. */
export function pieceOf(player, id) {
    const piece = player.furniture.find((each) => each.id === id);
    return piece && { ...piece, item: findFurniture(piece.itemId) };
}

export const viewOf = (player, room) => pieceOf(player, room.view) ?? { id: DEFAULT_VIEW, ...DEFAULTS.view };

/** The placed lady, boyfriend, pet or car, unless she has parted with it since. */
export const companionOf = (player, { kind, id }) =>
    ({ pet: player.pets, car: player.cars })[kind]?.find((each) => each.id === id) ??
    { lady: player.lady, boyfriend: player.boyfriend }[kind];

export const describePiece = (piece) => pieceRecord(piece, furnitureThumbPath, furniturePath);

export const describeCompanion = ({ kind, id }, companion) => ({
    id: String(id),
    item_id: String(id),
    type: kind,
    name: companion.name,
    thumb: kind === 'car' ? describeCar(companion).thumb : flatPath(companion, kind === 'pet' ? 'full' : 'head'),
    images: [kind === 'car' ? carPath(companion) : flatPath(companion)],
});

const present = (player, room) => room.placed.filter((each) => each.kind === 'item' || companionOf(player, each));

export const describeFurniture = (player, room) =>
    present(player, room).map((placed) => ({
        ...(placed.kind === 'item'
            ? describePiece(pieceOf(player, placed.id))
            : describeCompanion(placed, companionOf(player, placed))),
        x_pos: String(placed.x),
        y_pos: String(placed.y),
        scale: String(placed.scale),
        rotation: String(placed.rotation),
        flipped: String(placed.flipped),
        'z-index': String(placed.z),
    }));

/** A companion at the size of its own picture. */
function pictureOf(companion) {
    if (!companion.figure) {
        const markup = `<g transform="scale(1.5)">${drawCar(CARS[companion.id].model, companion.color)}</g>`;
        return { size: CAR_SIZE.map((side) => side * 1.5), markup };
    }
    if (companion.figure === 'pet') return { size: [512, 512], markup: drawLook(companion) };
    return { size: [640, 1280], markup: `<g transform="scale(1.25)">${drawLook(companion)}</g>` };
}

/** One of the player's rooms as it was last saved. */
export function ownRoomDrawing(player, floor, number) {
    const room = player.apartment.rooms[keyOf(floor, number)] ?? emptyRoom();
    const placements = present(player, room)
        .sort((a, b) => a.z - b.z)
        .map((placed) => ({
            ...placed,
            ...(placed.kind === 'item' ? pieceOf(player, placed.id) : { picture: pictureOf(companionOf(player, placed)) }),
        }));
    return roomDrawing({ placements, view: viewOf(player, room), outdoors: number === GARDEN });
}

/** Every other lady has the same rooms, and stands in them herself. */
export function visitedRoomDrawing(player, ladyId, number) {
    const host = { ...HOST, picture: pictureOf(lookOfLady(player, ladyId)) };
    const { placements, view } = SHOW_ROOMS[number] ?? { placements: [] };
    return roomDrawing({ placements: [...placements, host], view, outdoors: number === GARDEN });
}
