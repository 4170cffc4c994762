import { teleportPictures } from './teleport.art.js';
import { TELEPORT_EVENT } from './teleport.js';

const id = TELEPORT_EVENT.id;

export default Object.fromEntries(
    Object.entries(teleportPictures).map(([name, draw]) => [`img/mobile/events/${id}/${name}`, draw]),
);
