import { scenePicture, stage } from '#art/scenes/index.js';
import { SOLITAIRE_EVENT } from './solitaire.js';

// The solitaire scene's own art, below the event's folder: the backdrop of its zone list and table.
export default {
    [`img/mobile/events/${SOLITAIRE_EVENT.id}/solitaire-backdrop`]: () =>
        scenePicture([1024, 1792], 0.5, stage({ mood: 'night', runway: false })),
};
