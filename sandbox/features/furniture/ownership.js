// `player.furniture` lists her pieces, `{ id, itemId, color, seen }`. She may own several of one item.

import { furniturePath, furnitureThumbPath } from '#art/furniture/index.js';
import { DIAMONDS, DOLLARS } from '#sandbox';

const FIRST_PIECE_ID = 5001;

/** What a store asks for an item: larger pieces cost more, and every third design costs diamonds. */
export function furniturePrice({ num, size: [width, height], isBackground }) {
    const dollars = isBackground ? 400 + 200 * num : 100 + 50 * Math.round((width * height) / 3000);
    return num % 3 ? { amount: dollars, currency: DOLLARS } : { amount: Math.round(dollars / 50), currency: DIAMONDS };
}

/** Gives her one more piece of an item, and returns it. */
export function giveFurniture(player, item, color = item.colors[0]) {
    const piece = { id: FIRST_PIECE_ID + player.furniture.length, itemId: item.id, color, seen: false };
    player.furniture.push(piece);
    return piece;
}

export const piecesOf = (player, item) => player.furniture.filter(({ itemId }) => itemId === item.id);

/** An item as the stores offer it: its pictures, the colours on offer and those that she owns a piece in already. */
export function wareRecord(player, ware, colors = ware.colors) {
    const owned = [...new Set(piecesOf(player, ware).map(({ color }) => color))];
    return {
        id: String(ware.id),
        num: String(ware.num),
        type: String(ware.type),
        name: ware.name,
        image: furniturePath(ware),
        thumb: furnitureThumbPath(ware),
        colors: colors.map(String),
        owned_colors: owned.map(String),
    };
}

/** A piece in a room as the rooms' answers give it. Its pictures come from `thumbOf` and `pictureOf`, since the party
 * room also holds decorations, which are drawn apart from furniture. */
export const pieceRecord = ({ id, item, color }, thumbOf, pictureOf) => ({
    id: String(id),
    item_id: String(item.id),
    type: String(item.type),
    num: String(item.num),
    name: item.name,
    color: String(color),
    thumb: thumbOf(item, color),
    images: [pictureOf(item, color)],
});
