// The town's other ladies, for every feature that shows one: import { ladyById } from '#features/town/cast.js'.
// All of it is fixed, so that journeys repeat; only the player's side of it (her club and her connections) is state.

import { flatPath, plainLook, randomLook, wearing } from '#art/figures/index.js';
import { CLUBS } from './clubs.js';
import { LADIES } from './ladies.js';
import { FRIEND, IGNORE, OPPONENT, PRESIDENT, VICE } from './roles.js';

export { CLUBS } from './clubs.js';
export { CAN_ENGAGE, CANT_ENGAGE, ENGAGED, FIRST_GUIDE, MARRIED } from './ladies.js';
export * from './roles.js';

const byLadyId = new Map(LADIES.map((lady) => [lady.id, lady]));
const byPlayerId = new Map(LADIES.map((lady) => [lady.playerId, lady]));
const clubsById = new Map(CLUBS.map((club) => [club.id, club]));

/** Every lady of the cast, in the order of her id. */
export const cast = () => LADIES;

/** A lady by her lady id, as a number or as the text of a field; undefined for one who is not in the cast. */
export const ladyById = (ladyId) => byLadyId.get(Number(ladyId));
export const ladyByPlayerId = (playerId) => byPlayerId.get(Number(playerId));

export const clubs = () => CLUBS;
export const clubById = (clubId) => clubsById.get(Number(clubId));

/** The cast's members of a club, each with her role, the president first. */
export const ladiesOfClub = (clubId) =>
    LADIES.filter((lady) => lady.club === Number(clubId)).sort((a, b) => a.role - b.role || a.id - b.id);

/** The player's own club and role, or null. */
export const clubOfPlayer = (player) => player.town.club;

/**
 * Everyone in a club, the player among them when she belongs: { lady, role }, where the player's `lady` is
 * { id, playerId, name, level, isPlayer }. When she leads it, the cast's president steps down to vice.
 */
export function membersOfClub(player, clubId) {
    const own = player.town.club?.id === Number(clubId) ? player.town.club : null;
    const members = ladiesOfClub(clubId).map((lady) => ({
        lady,
        role: own?.role === PRESIDENT && lady.role === PRESIDENT ? VICE : lady.role,
    }));
    if (!own) return members;
    const herself = { id: player.ladyId, playerId: player.id, name: player.name, level: player.level, isPlayer: true };
    return [...members, { lady: herself, role: own.role }].sort((a, b) => a.role - b.role || a.lady.id - b.lady.id);
}

/** FRIEND, OPPONENT or IGNORE for a lady of the cast, or undefined when the player has no tie to her. */
export const connectionOf = (player, lady) => player.town.connections[lady.playerId];

const connectedBy = (type) => (player) => LADIES.filter((lady) => connectionOf(player, lady) === type);
export const friendsOf = connectedBy(FRIEND);
export const opponentsOf = connectedBy(OPPONENT);
export const ignoresOf = connectedBy(IGNORE);

/** Ties the player to a lady of the cast, or unties her with a type of undefined. */
export function connect(player, lady, type) {
    if (type === undefined) delete player.town.connections[lady.playerId];
    else player.town.connections[lady.playerId] = type;
}

export const lookOf = (lady) => randomLook('lady', lady.seed);
export const boyfriendLookOf = (lady) => lady.boyfriend && randomLook('boy', lady.boyfriend.seed);
export const petLookOf = (pet) => wearing(plainLook('pet'), { category: 'body', num: pet.body, color: pet.color });

/** Paths of her pictures: `full`, `half` and `head` as docs/figures.md names the views. */
export const pictureOf = (lady, view = 'full') => flatPath(lookOf(lady), view);

/**
 * The ladies whose names hold the text, without regard to case, as the server finds them for a search box:
 * those whose name begins with it first, and among those alike her friends first, whom she looks for most. The
 * player herself is one of the town's ladies too.
 */
export function findByName(player, text, limit = 30) {
    const wanted = text.toLowerCase();
    const herself = { id: player.ladyId, playerId: player.id, name: player.name, level: player.level };
    const found = [...LADIES, herself].filter(({ name }) => name.toLowerCase().includes(wanted));
    const starts = ({ name }) => (name.toLowerCase().startsWith(wanted) ? 0 : 1);
    const befriended = (lady) => (connectionOf(player, lady) === FRIEND ? 0 : 1);
    return found.sort((a, b) => starts(a) - starts(b) || befriended(a) - befriended(b) || a.id - b.id).slice(0, limit);
}
