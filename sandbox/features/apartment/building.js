// `player.apartment.rooms` holds the rooms that she owns, by "floor/room", each as `{ view, placed }`.
// A placed object is `{ kind, id, x, y, scale, rotation, flipped, z }`, where `kind` is "item" or a companion's word.

import { drawLook, flatPath } from '#art/figures/index.js';
import { DEFAULTS, findFurniture, furniturePath, furnitureThumbPath, roomSvg } from '#art/furniture/index.js';
import { lookOfLady } from '#features/avatar/catalogue.js';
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

/** The look of a placed lady, boyfriend or pet, unless she has parted with it since. */
export const lookOf = (player, { kind, id }) =>
    ({ lady: player.lady, boyfriend: player.boyfriend, pet: player.pets.find((pet) => pet.id === id) })[kind];

export const describePiece = ({ id, item, color }) => ({
    id: String(id),
    item_id: String(item.id),
    type: String(item.type),
    num: String(item.num),
    name: item.name,
    color: String(color),
    thumb: furnitureThumbPath(item, color),
    images: [furniturePath(item, color)],
});

function describeCompanion({ kind, id }, look) {
    const thumb = flatPath(look, 'head');
    return { id: String(id), item_id: String(id), type: kind, thumb, images: [flatPath(look)] };
}

const present = (player, room) => room.placed.filter((each) => each.kind === 'item' || lookOf(player, each));

export const describeFurniture = (player, room) =>
    present(player, room).map((placed) => ({
        ...(placed.kind === 'item'
            ? describePiece(pieceOf(player, placed.id))
            : describeCompanion(placed, lookOf(player, placed))),
        x_pos: String(placed.x),
        y_pos: String(placed.y),
        scale: String(placed.scale),
        rotation: String(placed.rotation),
        flipped: String(placed.flipped),
        'z-index': String(placed.z),
    }));

/** A figure at the size of its flat picture. */
const pictureOf = (look) =>
    look.figure === 'pet'
        ? { size: [512, 512], markup: drawLook(look) }
        : { size: [640, 1280], markup: `<g transform="scale(1.25)">${drawLook(look)}</g>` };

/** One of the player's rooms as it was last saved. */
export function ownRoomSvg(player, floor, number) {
    const room = player.apartment.rooms[keyOf(floor, number)] ?? emptyRoom();
    const placements = present(player, room)
        .sort((a, b) => a.z - b.z)
        .map((placed) => ({
            ...placed,
            ...(placed.kind === 'item' ? pieceOf(player, placed.id) : { picture: pictureOf(lookOf(player, placed)) }),
        }));
    return roomSvg({ placements, view: viewOf(player, room), outdoors: number === GARDEN });
}

/** Every other lady has the same rooms, and stands in them herself. */
export function visitedRoomSvg(player, ladyId, number) {
    const host = { ...HOST, picture: pictureOf(lookOfLady(player, ladyId)) };
    const { placements, view } = SHOW_ROOMS[number] ?? { placements: [] };
    return roomSvg({ placements: [...placements, host], view, outdoors: number === GARDEN });
}
