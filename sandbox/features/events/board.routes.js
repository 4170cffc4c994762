import { ok } from '#sandbox';
import * as board from './board.js';

export default {
    // Its board data has no "status": the client reads it as it comes.
    'event/board/get/data': (player) => board.describeBoardData(player),
    'event/board/open/square': (player, fields) => ok(board.openSquare(player, fields.number('square'))),
    'event/board/restart/board': (player) => ok(board.restartBoard(player)),
};
