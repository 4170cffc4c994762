// A club as the client reads it: the town's fixed club with what its members changed, or the club that the player
// founded. Every answer and push of the clubs is made here, so that they agree.

import { address, clock, gather, HOUR } from '#sandbox';
import { clubById, ladyById, membersOfClub, pictureOf, PRESIDENT, VICE } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { capacityOf } from '#features/rankings/standings.js';

/** A moment as the server writes it: on its wall, an hour ahead of UTC. */
export const wallDate = (time = clock.now()) => clock.date(time + HOUR);

/** The id that a founded club takes: the first after the town's. */
export const FOUNDED_ID = 32;

const STAT_KEYS = ['boost_style', 'boost_creativity', 'boost_devotion', 'boost_beauty', 'boost_generosity', 'boost_loyalty'];

export const changesOf = (player, clubId) =>
    (player.clubs.changes[clubId] ??= { roles: {}, left: [], joined: [] });

/** The club by id, with its name, about and logo as changed; undefined for none. */
export function clubOf(player, clubId) {
    const id = Number(clubId);
    const base = id === FOUNDED_ID ? player.clubs.founded : clubById(id);
    if (!base) return undefined;
    const { name, about, logo } = player.clubs.changes[id] ?? {};
    return { ...base, name: name ?? base.name, about: about ?? base.about, logo: logo ?? base.logo };
}

/** Everyone in the club now, each { lady, role }, with the roles handed out and the ladies who left or came. */
export function membersNow(player, clubId) {
    const changes = changesOf(player, clubId);
    const joined = changes.joined.map((id) => ({ lady: ladyById(id), role: 3 }));
    return [...membersOfClub(player, clubId), ...joined]
        .filter(({ lady }) => !changes.left.includes(lady.id))
        .map(({ lady, role }) => ({ lady, role: lady.isPlayer ? role : (changes.roles[lady.id] ?? role) }));
}

/** The members of the club with one more lady, who has just joined it. */
export function membersWith(player, clubId, ladyId) {
    const changes = changesOf(player, clubId);
    if (!changes.joined.includes(ladyId)) changes.joined.push(ladyId);
    return membersNow(player, clubId).map((member) => memberRecord(member, player));
}

const logoKeys = ({ big, small }, withId) => ({
    1: { ...(withId && { id: `${big.name}${big.num}` }), name: big.name, num: String(big.num), color: String(big.color) },
    2: { name: small.name, num: String(small.num), color: String(small.color), left: String(small.left), top: String(small.top) },
});

function statsValues(club) {
    const values = Object.fromEntries(STAT_KEYS.map((key, index) => [key, String((club.level + index * 7) % 51)]));
    return { members: String(capacityOf(club)), ...values };
}

/** The club record: what "guilds/get/data" gives at its top, and "updateGuildStats" as its "stats". */
export function statsOf(player, clubId) {
    const club = clubOf(player, clubId);
    const own = club.id === 1 || club.id === FOUNDED_ID;
    return {
        id: String(club.id),
        name: htmlEncoded(club.name),
        level: String(club.level),
        prestige: String(club.prestige),
        created_on: club.id === FOUNDED_ID ? wallDate(club.createdAt) : '2024-03-14 18:30:00',
        max_owned_trophies: own ? '5' : '1',
        total_stolen_trophies: own ? '3' : '0',
        total_lost_trophies: own ? '1' : '0',
        total_attacks: String(club.level * 3),
        total_defences: String(club.level * 2),
        total_wins: String(club.level * 4),
        total_losses: String(club.level),
        tomatoes: '12',
        eggs: '30',
        total_used_tomatoes: String(club.level * 11),
        total_used_eggs: String(club.level * 17),
        dollars: '120000',
        emeralds: '40',
        credits: '80',
        logo: logoKeys(club.logo, true),
        ...statsValues(club),
        average_members_level: String(averageLevel(player, club.id)),
        description_as_text: htmlEncoded(club.about ?? ''),
        // What other club features keep of the club: its treasury, stats, running talent and duel state.
        ...gather('clubRecord', player, club.id),
    };
}

function averageLevel(player, clubId) {
    const members = membersNow(player, clubId);
    return members.length ? Math.round(members.reduce((sum, { lady }) => sum + lady.level, 0) / members.length) : 0;
}

/** A member of the list, as "members_list" and "updateGuildMembersList" give her. */
/** A member's row; her own shows the avatar she chose, as her profile does. */
export function memberRecord({ lady, role }, player) {
    const seen = lady.isPlayer ? clock.now() : clock.now() - ((lady.id * 5531) % (9 * 24 * 3600));
    return {
        lady_id: String(lady.id),
        lady_name: lady.name,
        level: String(lady.level),
        joined: '2025-0' + (1 + (lady.id % 9)) + '-1' + (lady.id % 10) + ' 10:00:00',
        lastlogin: String(seen),
        role: String(role),
        online: lady.isPlayer || lady.id % 3 === 0 ? '1' : '0',
        donated_dollars: String((lady.id % 17) * 1500),
        donated_emeralds: String((lady.id % 7) * 10),
        donated_credits: String(lady.id % 5),
        avatar: address.picture(lady.isPlayer ? player.avatar : pictureOf(lady, 'head')),
    };
}

/** Her club's trophies; club 1 keeps three, one of which runs out. */
function trophiesOf(clubId) {
    if (clubId !== 1) return [{ id: '71', trophies_id: '2', bonus: '5', tooltip: 'Silver rose\n+5% prestige', type: '1', expires_on: '' }];
    return [
        { id: '11', trophies_id: '1', bonus: '10', tooltip: 'Golden crown\n+10% prestige', type: '1', expires_on: '' },
        { id: '12', trophies_id: '5', bonus: '5', tooltip: { title: 'Ruby heart', description: '+5% donations' }, type: '2', expires_on: wallDate(clock.now() + 90 * 60) },
        { id: '13', trophies_id: '9', bonus: '3', tooltip: 'Pearl fan', type: '3', expires_on: '' },
    ];
}

/** The club data answer, for a member or a visitor. */
export function dataAnswer(player, clubId) {
    const club = clubOf(player, clubId);
    const members = membersNow(player, club.id);
    const mine = members.find(({ lady }) => lady.isPlayer && player.town.club?.id === club.id);
    return {
        ...statsOf(player, club.id),
        ...(mine && { role: String(mine.role) }),
        members_list: members.map((member) => memberRecord(member, player)),
        trophies: club.id === FOUNDED_ID ? [] : trophiesOf(club.id),
        socket_room: mine ? `guild-${club.id}` : '',
    };
}

/** A message of the board, as the list and the room give it. */
export function chatLine({ id, ladyId, message, time }, player) {
    const lady = player && ladyId === player.ladyId ? { id: ladyId, playerId: player.id, name: player.name } : ladyById(ladyId);
    return {
        id: String(id),
        lady_id: String(ladyId),
        player_id: String(lady.playerId),
        lady_name: lady.name,
        message: htmlEncoded(message),
        ...(lady.seed !== undefined && { avatar: address.picture(pictureOf(lady, 'head')) }),
        created_on_formatted: wallDate(time),
    };
}

/** A live log record, which the client formats from its tag. */
export const liveLog = (id, tag, values, forTranslation = {}) => ({
    id,
    date: wallDate(),
    translation_tag: tag,
    translation_values: values,
    translation_values_for_translation: forTranslation,
});

export const isOfficer = (role) => role === PRESIDENT || role === VICE;
