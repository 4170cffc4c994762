import { EVENTS } from './list.js';
import { eventTile, puzzleBackground, zoneBackground, zoneDetails, zoneTile } from './art.js';

export default {
    'img/mobile/events/{id}/thumb'({ id }) {
        const event = EVENTS.find((each) => each.id === Number(id));
        return event && eventTile(event.type);
    },
    'img/mobile/events/{id}/zone-0{index}': ({ index }) => zoneTile(Number(index)),
    'img/mobile/events/{id}/zone-details-0{index}': ({ index }) => zoneDetails(Number(index)),
    'img/mobile/events/{id}/map-0{index}': ({ index }) => zoneBackground(Number(index)),
    /** Behind the block puzzles. */
    'img/mobile/events/{id}/background': ({ id }) => puzzleBackground(Number(id)),
    'img/mobile/limited/{id}/thumb': () => eventTile('pet'),
};
