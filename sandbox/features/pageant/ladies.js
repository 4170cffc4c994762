// The ladies of the pageant's duels as the answers give them: her own, the town's, and the ladies that the server
// makes up when nobody else is on stage.

import { address } from '#sandbox';
import { flatPath } from '#art/figures/index.js';
import { imageUrls } from '#features/avatar/catalogue.js';
import { playerData } from '#features/player/stats.js';
import { cast, clubById, FIRST_GUIDE, ladyById, lookOf } from '#features/town/cast.js';
import { duelistRecord } from '#features/town/duelists.js';
import { randomLook } from '#art/figures/looks.js';

/** Her look in two layers, body first, as the server sends a lady who has no flat picture of her own. */
function layersOf(look) {
    const half = Math.ceil(look.pieces.length / 2);
    return [flatPath({ ...look, pieces: look.pieces.slice(0, half) }), flatPath({ ...look, pieces: look.pieces.slice(half) })];
}

/** The record of "display_lady", as a history row shows her. */
export function displayLady(player, ladyId) {
    if (ladyId === player.ladyId) {
        return duelistRecord({
            id: player.ladyId,
            playerId: player.id,
            name: player.name,
            level: player.level,
            avatar: playerData(player).avatar,
            club: player.town.club && clubById(player.town.club.id),
        });
    }
    const lady = ladyById(ladyId);
    if (!lady) return fakeRecord(ladyId);
    const look = lookOf(lady);
    return duelistRecord({ ...lady, avatar: address.picture(flatPath(look, 'head')), club: clubById(lady.club) });
}

/** A lady of a duel, under "first_lady" or "second_lady": her pictures and her record. */
export function duelLady(player, ladyId) {
    const data = displayLady(player, ladyId);
    if (ladyId === player.ladyId) return { lady_image: { images: [imageUrls(player).lady_image_url] }, data };
    const lady = ladyById(ladyId);
    const look = lady ? lookOf(lady) : randomLook('lady', ladyId);
    // Every third lady of the town, and every made-up one, comes in layers.
    const images = !lady || ladyId % 3 === 0 ? layersOf(look) : [flatPath(look)];
    return { lady_image: { images }, data };
}

const FAKE_NAMES = ['Aurelia', 'Céleste', 'Noor', 'Paloma', 'Ines', 'Yasmin'];
const FAKE_FIRST = 90000;

/** A made-up lady: no player stands behind her. */
function fakeRecord(ladyId) {
    const look = randomLook('lady', ladyId);
    return duelistRecord({
        id: ladyId,
        playerId: 0,
        name: FAKE_NAMES[ladyId % FAKE_NAMES.length],
        level: 5 + (ladyId % 20),
        avatar: address.picture(flatPath(look, 'head')),
        club: null,
    });
}

export const fakeLadyId = (index) => FAKE_FIRST + index;

/** The town's ladies that can stand on stage against her or be judged: every lady but the guides. */
export const stageLadies = () => cast().filter(({ id }) => id < FIRST_GUIDE);
