import { drawLook } from '#art/figures/index.js';
import { svgDocument } from '#art/figures/drawing/svg.js';
import { furnitureSvg, furnitureThumbSvg } from '#art/furniture/index.js';
import { ladyById, lookOf } from '#features/town/cast.js';
import { findDecoration } from './decorations.js';
import { partyById } from './parties.js';
import { GUEST_FIGURE, hostLooks, roomOf, roomPicture } from './room.js';

const inColor =
    (draw) =>
    ({ id, color }) => {
        const item = findDecoration(Number(id));
        return item?.colors.includes(Number(color)) && draw(item, Number(color));
    };

export default {
    'img/party/decor/{id}-c{color}': inColor(furnitureSvg),
    'img/party/decor/thumbs/{id}-c{color}': inColor(furnitureThumbSvg),
    'img/party/guests/{ladyId}': ({ ladyId }) => {
        const lady = ladyById(ladyId);
        return lady && svgDocument(GUEST_FIGURE.box, GUEST_FIGURE.scale, drawLook(lookOf(lady)));
    },
    /** The room as its host last saved it; the number of the save makes each picture new. */
    'img/party/room/{partyId}-{save}': ({ partyId }, player) => {
        const party = partyById(player, partyId);
        return party && roomPicture(party, roomOf(player, party).placed, hostLooks(player, party));
    },
    'img/party/room/photo-{number}': ({ number }, player) => {
        const photo = player.partyRoom.photos[Number(number) - 1];
        const party = photo && partyById(player, photo.partyId);
        return party && roomPicture(party, photo.placed, hostLooks(player, party));
    },
};
