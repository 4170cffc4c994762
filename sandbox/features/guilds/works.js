// What a club owns and does besides its members: the treasury, the duel items, the seven stats, the talents, the
// photo book and the duels. The sandbox keeps one such record, for the player's own club.

import { clock, refuse } from '#sandbox';
import { pushToClub as pushToRoom } from '#features/clubs/room.js';
import { clubById, clubOfPlayer, membersOfClub, PRESIDENT, VICE } from '#features/town/cast.js';
import { clubOf } from '#features/clubs/club.js';
import { capacityOf } from '#features/rankings/standings.js';

export const STAT_KEYS = ['members', 'boost_style', 'boost_creativity', 'boost_devotion', 'boost_beauty',
    'boost_generosity', 'boost_loyalty'];
export const MAX_STAT = 50;

/** Her club's record, or a refusal when she has none. */
export function worksOf(player) {
    const club = clubOfPlayer(player);
    if (!club) refuse('You are not a member of a club.');
    return player.clubWorks;
}

export const ownClubId = (player) => clubOfPlayer(player)?.id;

export function mustLead(player) {
    const club = clubOfPlayer(player);
    if (!club || ![PRESIDENT, VICE].includes(club.role)) refuse('Only the president and her vice presidents may do that.');
}

/** Pushes an event to her club's room. */
export function pushToClub(player, event, data) {
    const clubId = ownClubId(player);
    if (clubId) pushToRoom(clubId, event, data);
}

/** A stat of her club now. Hospitality is the member capacity that the town gives the club, and what was added. */
export function statValue(player, key) {
    const works = player.clubWorks;
    if (key !== 'members') return works.stats[key];
    const club = clubOf(player, ownClubId(player));
    return (club ? capacityOf(club) : 10) + works.hospitalityRaised;
}

/** Raises a stat of her club by one. */
export function raiseStat(player, key) {
    const works = player.clubWorks;
    if (key === 'members') works.hospitalityRaised += 1;
    else works.stats[key] += 1;
}

/** Takes a price from the club's treasury, or refuses. */
export function chargeTreasury(works, { dollars = 0, emeralds = 0, credits = 0 }) {
    const { treasury } = works;
    if (treasury.dollars < dollars || treasury.emeralds < emeralds || treasury.credits < credits)
        refuse("The club's treasury cannot pay for that.");
    treasury.dollars -= dollars;
    treasury.emeralds -= emeralds;
    treasury.credits -= credits;
}

/** The price of a stat's next step, growing with the step. */
export function statPrice(key, value) {
    const step = value + 1;
    const factor = key === 'members' ? 3 : 1;
    return { dollars: 2000 * step * factor, emeralds: 5 * step * factor, credits: step >= 40 ? 2 * (step - 39) : 0 };
}

/** A club's summary in duels and searches. */
export function clubSummary(player, club) {
    const { big, small } = club.logo;
    const members = membersOfClub(player, club.id);
    const average = Math.round(members.reduce((sum, { lady }) => sum + lady.level, 0) / Math.max(1, members.length));
    const stats = Object.fromEntries(STAT_KEYS.map((key, i) => [key, key === 'members' ? 10 + (club.id % 15) : (club.id * (i + 3)) % 40]));
    return {
        id: String(club.id),
        name: club.name,
        prestige: club.prestige,
        level: club.level,
        average_members_level: average,
        count_members: members.length,
        total_members: members.length,
        ...stats,
        logo: { 1: { id: String(club.id), ...big }, 2: small },
    };
}

export const clubNamed = (id) => clubById(id);

/** Seconds since the club's works were first looked at, which anchors the fixed times of the sandbox. */
export function sinceOf(works) {
    works.since ??= clock.now();
    return works.since;
}
