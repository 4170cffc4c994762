// The chat's rooms, their ladies and what was said in them. The rooms and their history are fixed; what the player
// changes (her rooms, what she wrote, whom she muted or banned) is in `player.chat`.

import { address, clock } from '#sandbox';
import { cast, clubById, ladyById, pictureOf } from '#features/town/cast.js';
import { ENGAGEMENT, hostOf, partyById } from '#features/party/parties.js';
import { runningPartyIds } from '#features/party/player.js';
import { htmlEncoded } from '#features/town/encoding.js';

export const [DEFAULT, HOME, PRIVATE, ENGAGEMENT_ROOM, GUILD, ROOM, CREATED, WEDDING_ROOM, BRIDESMAIDS] = [0, 1, 2, 3, 4, 5, 6, 7, 8];
export const [MUTE, BAN, MODERATE, OWNER] = [1, 2, 4, 8];

const LINES = [
    'Good morning, ladies!', 'Has anyone seen the new gowns in the mall?', 'I love that hat!',
    'Who is coming to the party tonight?', 'The podium was so close today.', 'Pearls or gold for a wedding?',
    'My boyfriend bought me flowers again', 'Vintage is always in style.', 'Who wants to duel in the arena?',
    'Thank you for the votes!', 'That salon look is perfect', 'Let us meet at the club at eight.',
];

const ladies = () => cast();

/** The public rooms of the town: [id, type, title, creator's lady id, how many ladies, how many messages]. */
const PUBLIC = [
    ['r1', DEFAULT, 'Runway Talk', 2102, 44, 65],
    ['r2', ROOM, 'Vintage Lovers', 2106, 12, 30],
    ['r3', CREATED, 'Party Planners', 2105, 8, 12],
    ['r4', DEFAULT, 'Late Night Gossip', 2103, 3, 4],
    ['r5', ROOM, 'Coffee & "Croissants"', 2104, 5, 0],
    ['r6', CREATED, 'Salon Secrets', 2107, 6, 9],
];

/** The room of each running party that she goes to, while it runs: [id, type, title, host, ladies, messages]. */
function partyRooms(player) {
    return runningPartyIds(player)
        .map((id) => partyById(player, id))
        .filter((party) => hostOf(party))
        .map((party) => {
            const host = hostOf(party);
            return party.type === ENGAGEMENT
                ? [`party-eng-${host.id}`, ENGAGEMENT_ROOM, `Engagement party of ${host.name}`, host.id, 6, 7]
                : [`party-wed-${host.id}`, WEDDING_ROOM, `Wedding of ${host.name}`, host.id, 9, 5];
        });
}

export const fresh = () => ({
    joined: [],
    own: null,
    rights: {},
    said: {},
    mutedRooms: {},
    unread: {},
    bans: {},
    mutes: {},
    moderators: {},
    conversations: [],
    ignored: [],
    nextId: 1,
});

const roomRecord = ([id, type, title, creator, members, messages]) => ({ id, type, title, creator, members, messages, desc: `All about ${title.toLowerCase()}.` });

export function clubRoomOf(player) {
    const club = player.town.club && clubById(player.town.club.id);
    if (!club) return null;
    return { id: `club-${club.id}`, type: GUILD, title: club.name, creator: 2101, members: 14, messages: 23, club, desc: club.about ?? '' };
}

/** Every room that the player can see, by id. */
export function roomById(player, id) {
    if (player.chat.own?.id === id) return player.chat.own;
    const club = clubRoomOf(player);
    if (club?.id === id) return club;
    const found = [...PUBLIC, ...partyRooms(player)].find(([roomId]) => roomId === id);
    return found ? roomRecord(found) : null;
}

export const publicRooms = (player) => [...PUBLIC.map(roomRecord), ...(player.chat.own ? [player.chat.own] : [])];

export function joinedRooms(player) {
    return player.chat.joined.map((id) => roomById(player, id)).filter(Boolean);
}

const logoOf = (club) =>
    JSON.stringify([
        { url: `img/guilds/${club.logo.big.name}-${club.logo.big.num}-${club.logo.big.color}.png` },
        {
            url: `img/guilds/${club.logo.small.name}-${club.logo.small.num}-${club.logo.small.color}.png`,
            left: club.logo.small.left,
            top: club.logo.small.top,
        },
    ]);

export function describeRoom(player, room) {
    const creator = room.creator === player.ladyId ? { name: player.name } : ladyById(room.creator);
    return {
        id: room.id,
        type: room.type,
        creator_id: String(room.creator),
        title: htmlEncoded(room.title),
        desc: htmlEncoded(room.desc),
        members_count: room.members + (player.chat.joined.includes(room.id) && room.creator !== player.ladyId ? 1 : 0),
        is_private: '0',
        is_promoted: room.id === 'r1' ? '1' : '0',
        creator_nickname: htmlEncoded(creator?.name ?? ''),
        isMuted: String(isRoomMuted(player, room.id)),
        ...(room.club && { logo: logoOf(room.club) }),
    };
}

export const isRoomMuted = (player, id) => player.chat.mutedRooms[id] === true;

/** The cast's ladies of a room, the creator first. */
export function ladiesOfRoom(player, room) {
    if (room.club) return ladies().filter((lady) => lady.club === room.club.id);
    if (room.creator === player.ladyId) return [];
    const others = ladies().filter((lady) => lady.id !== room.creator);
    const creator = ladyById(room.creator);
    return [...(creator ? [creator] : []), ...others].slice(0, room.members);
}

export const userOf = (lady) => ({
    user_id: String(lady.id),
    nickname: htmlEncoded(lady.name),
    avatar: address.picture(pictureOf(lady, 'head')),
    online: String(lady.id % 3 !== 0),
});

export const playerUser = (player) => ({
    user_id: String(player.ladyId),
    nickname: htmlEncoded(player.name),
    avatar: address.picture(player.avatar),
    online: 'true',
});

/** What was said in a room, oldest first: its fixed history, then what was said since. */
export function historyOf(player, room) {
    const speakers = ladiesOfRoom(player, room);
    const start = clock.now() - room.messages * 600;
    const fixed = Array.from({ length: room.messages }, (_, index) => {
        const lady = speakers[index % Math.min(speakers.length, 5)] ?? speakers[0];
        return { sender: lady.id, name: lady.name, text: LINES[index % LINES.length], time: start + index * 600 };
    });
    return [...fixed, ...(player.chat.said[room.id] ?? [])];
}

export function listedMessage(player, message) {
    const lady = ladyById(message.sender);
    return JSON.stringify({
        sender_id: String(message.sender),
        sender_nickname: htmlEncoded(message.name),
        avatar: lady ? address.picture(pictureOf(lady, 'head')) : address.picture(player.avatar),
        text: htmlEncoded(message.text),
        time: `${message.time}000`,
    });
}

/** The player's rights in a room, as a mask. */
export function rightsOf(player, room) {
    if (room.creator === player.ladyId) return MUTE | BAN | MODERATE | OWNER;
    return player.chat.rights[room.id] ?? 0;
}

export function ladyRights(player, room, lady) {
    if (lady.id === room.creator) return MUTE | BAN | MODERATE | OWNER;
    return (player.chat.moderators[room.id] ?? []).includes(lady.id) ? MUTE | BAN | MODERATE : 0;
}
