import { EVENTS } from './list.js';
import { eventTile, puzzleBackground, zoneBackground, zoneDetails, zoneTile } from './art.js';
import {
    DICE_TILES,
    diceBoardBackground,
    diceCaveBackground,
    HERO_ROAD,
    heroAvatar,
    heroesBackground,
    heroesBottom,
    heroOutfit,
} from './board-art.js';
import { DICE_EVENT } from './dice.js';
import { HEROES_EVENT, isHero } from './heroes.js';

const atEvent = (event, pictures) =>
    Object.fromEntries(Object.entries(pictures).map(([name, draw]) => [`img/mobile/events/${event.id}/${name}`, draw]));


/** Zones count from 1; a mangled answer may ask for another. */
const isZone = (index) => /^[1-9]\d*$/.test(index);
export default {
    'img/mobile/events/{id}/thumb'({ id }) {
        const event = EVENTS.find((each) => each.id === Number(id));
        return event && eventTile(event.type);
    },
    'img/mobile/events/{id}/zone-0{index}': ({ index }) => isZone(index) && zoneTile(Number(index)),
    'img/mobile/events/{id}/zone-details-0{index}': ({ index }) => isZone(index) && zoneDetails(Number(index)),
    'img/mobile/events/{id}/map-0{index}': ({ index }) => zoneBackground(Number(index)),
    /** Behind the block puzzles. */
    'img/mobile/events/{id}/background': ({ id }) => puzzleBackground(Number(id)),
    'img/mobile/limited/{id}/thumb': () => eventTile('pet'),
    ...atEvent(DICE_EVENT, {
        ...DICE_TILES,
        'board-background': diceBoardBackground,
        'cave-background': diceCaveBackground,
    }),
    ...atEvent(HEROES_EVENT, {
        ...HERO_ROAD,
        'background-repeat': heroesBackground,
        'background-bottom': heroesBottom,
    }),
    [`img/mobile/events/${HEROES_EVENT.id}/hero-avatar-{index}`]: ({ index }) => isHero(index) && heroAvatar(Number(index)),
    [`img/mobile/events/${HEROES_EVENT.id}/hero-outfit-{index}`]: ({ index }) => isHero(index) && heroOutfit(Number(index)),
};
