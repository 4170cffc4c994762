import { DEFAULTS, furniturePath, TYPE } from '#art/furniture/index.js';
import { DEFAULT_VIEW, describeCompanion, describePiece, pieceOf } from './building.js';

const FIRST = [TYPE.sofas, TYPE.chairs, TYPE.wallpapers, TYPE.floors, TYPE.views, TYPE.tables, TYPE.lamps];
const TYPES = [...new Set([...FIRST, ...Object.values(TYPE)])];

function labelOf(type) {
    const name = Object.keys(TYPE).find((key) => TYPE[key] === type);
    return name[0].toUpperCase() + name.slice(1);
}

const holds = (room, kind, id) => room.placed.some((placed) => placed.kind === kind && placed.id === id);

/** Her pieces of a category that are in storage or in this room. */
function piecesFor(player, room, type) {
    const others = Object.values(player.apartment.rooms).filter((each) => each !== room);
    const free = player.furniture.filter(({ id }) => !others.some((other) => holds(other, 'item', id)));
    const common = { id: DEFAULT_VIEW, ...DEFAULTS.view, seen: true };
    return [common, ...free.map(({ id }) => pieceOf(player, id))].filter(({ item }) => item.type === type);
}

/** The two categories that hold companions instead of furniture. */
const companionsIn = (player, type) =>
    ({
        [TYPE.pets]: { kind: 'pet', pieces: player.pets, scale: '0.28' },
        [TYPE.cars]: { kind: 'car', pieces: player.cars, scale: '0.45' },
    })[type];

function describeCompanions({ kind, pieces, scale }) {
    return pieces.map((each) => ({ ...describeCompanion({ kind, id: each.id }, each), misc_type: kind, scale }));
}

export function storedCategories(player, room) {
    const describe = (type) => {
        const { kind, pieces } = companionsIn(player, type) ?? { kind: 'item', pieces: piecesFor(player, room, type) };
        return {
            type: String(type),
            label: labelOf(type),
            count: String(pieces.length),
            used: String(pieces.filter(({ id }) => holds(room, kind, id)).length),
            seen: pieces.some(({ seen }) => seen === false) ? '0' : '1',
        };
    };
    return TYPES.map(describe).filter(({ count }) => count !== '0');
}

/** Listing pieces marks them as seen. */
export function storedItems(player, room, type) {
    const companions = companionsIn(player, type);
    if (companions) return describeCompanions(companions);
    const pieces = piecesFor(player, room, type);
    for (const piece of player.furniture) piece.seen ||= pieces.some(({ id }) => id === piece.id);
    return [...new Set(pieces.map(({ item }) => item))].map((item) => {
        const owned = pieces.filter((piece) => piece.item === item);
        const idsIn = (color) => owned.filter((piece) => piece.color === color).map(({ id }) => String(id));
        return {
            ...describePiece(owned[0]),
            misc_type: 'item',
            scale: String(item.scale),
            seen: owned.every(({ seen }) => seen) ? '1' : '0',
            images: [furniturePath(item)],
            colors: new Map(owned.map(({ color }) => [color, idsIn(color)])),
        };
    });
}
