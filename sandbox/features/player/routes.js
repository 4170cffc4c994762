import { ok } from '#sandbox';
import { playerData } from './stats.js';

const everything = (player) => ok(playerData(player));

export default {
    'player/get/stats': everything,
    'lady/info/my': everything,
    'player/data/my': everything,
    'content/flags': () => ok({ flags: '0' }),
};
