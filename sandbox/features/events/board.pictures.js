import { boardPictures } from './board.art.js';
import { BOARD_EVENT } from './board.js';

const id = BOARD_EVENT.id;

export default Object.fromEntries(
    Object.entries(boardPictures).map(([name, draw]) => [`img/mobile/events/${id}/${name}`, draw]),
);
