import { lookSvg } from '#art/figures/flats.js';
import { plainLook } from '#art/figures/index.js';
import { ownRoomDrawing } from './building.js';

export default {
    'img/apartment/rooms/{floor}-{room}': ({ floor, room }, player) => ownRoomDrawing(player, Number(floor), Number(room)),
    'img/thumbs/lady/lady/lady-thumb-new': (_, player) => lookSvg(player.lady, 'head'),
    'img/thumbs/boyfriend/bf/bf-thumb-new': (_, player) => lookSvg(player.boyfriend ?? plainLook('boy'), 'head'),
};
