import { FURNITURE, furnitureNamed } from '#art/furniture/index.js';
import { clock } from '#sandbox';
import { giveFurniture } from '#features/furniture/ownership.js';
import { DEFAULT_VIEW, emptyRoom, keyOf } from './building.js';
import { HOST, SHOW_ROOMS } from './interiors.js';
import { isRentFull } from './rent.js';

const newApartment = (rooms) => ({ rooms, opensWith: [1, 1], collectedAt: 0 });

export const fresh = () => ({ apartment: newApartment({ [keyOf(1, 1)]: emptyRoom() }) });

/** Gives the owner the pieces of an interior, and returns the room that they stand in. */
function furnish(owner, { placements, view }) {
    const placed = placements.map(({ item, color, ...pose }, index) => {
        const { id } = giveFurniture(owner, item, color);
        return { kind: 'item', id, rotation: 0, flipped: 0, ...pose, z: 100 + index };
    });
    return { view: view ? giveFurniture(owner, view.item, view.color).id : DEFAULT_VIEW, placed };
}

export function veteran() {
    const owner = { furniture: [] };
    const rooms = Object.fromEntries(SHOW_ROOMS.map((interior, room) => [keyOf(1, room), furnish(owner, interior)]));
    const salon = rooms[keyOf(1, 1)].placed;
    const companion = (kind, id, pose) =>
        salon.push({ kind, id, rotation: 0, flipped: 0, ...pose, z: 100 + salon.length });
    companion('lady', 0, HOST);
    companion('pet', 1, { x: 490, y: 488, scale: 0.25 });

    // What she has in storage: all but every third design, which leaves something to shop for.
    for (const item of FURNITURE.filter(({ num, category }) => num % 3 !== 0 && category !== 'views')) {
        item.colors.slice(0, 3).forEach((color) => giveFurniture(owner, item, color));
    }
    owner.furniture.forEach((piece) => (piece.seen = true));
    giveFurniture(owner, furnitureNamed('Chaise Longue'));
    return { furniture: owner.furniture, apartment: newApartment(rooms) };
}

export const badges = (player) => ({ max_apartment_income: isRentFull(player) });

/** She has just collected her rent, so there is none to collect. */
export const presets = { rentCollected: (player) => (player.apartment.collectedAt = clock.now()) };
