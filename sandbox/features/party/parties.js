// The parties of the town and the player's own, and how the party center's answers describe them. A party is kept
// as { id, type, status, host, fiance, name, text, start, end, guests, votes, photos, contest }: `host` is a lady of
// the cast, or 0 for the player; `start` and `end` are moments of the clock.

import { address, clock, DAY, HOUR, MINUTE } from '#sandbox';
import { flatPath } from '#art/figures/index.js';
import { boyfriendLookOf, cast, clubById, ladyById, pictureOf } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { playerData } from '#features/player/stats.js';

export const [ENGAGEMENT, BACHELORETTE, WEDDING, ANNIVERSARY, BIRTHDAY] = [1, 2, 3, 4, 5];
export const [PLANNING, RUNNING, FINISHED] = [0, 1, 2];
export const [HOST, GUEST, VIEWER, BRIDESMAID] = [1, 2, 3, 4];
export const [APPLY, VOTING, CONTEST_FINISHED] = [1, 2, 3];

/** How many entries of a photo contest make a page. */
export const CONTEST_PAGE = 6;

const TYPE_NAMES = { [ENGAGEMENT]: 'Engagement party', [WEDDING]: 'Wedding', [ANNIVERSARY]: 'Anniversary', [BIRTHDAY]: 'Birthday party', [BACHELORETTE]: 'Bachelorette party' };

/** The ladies whose photos a contest holds, and the photos of a party's album. */
const CONTEST_LADIES = [2101, 2103, 2104, 2105, 2106, 2107, 2108, 2110, 2111, 2112, 2113, 2115, 2118, 2119];
const ALBUM = ['The first dance', 'Cutting the cake', 'Our toast', 'Under the lights', 'The bouquet', 'Goodnight kiss', 'Friends forever'];

/** The parties of the town that run while she plays, and the town's finished ones that she went to. */
export function townParties(now) {
    return [
        { id: 501, type: ENGAGEMENT, status: RUNNING, host: 2101, name: 'Roses and Pearls', start: now - HOUR, end: now + 3 * HOUR, guests: 48, votes: 1250 },
        { id: 502, type: WEDDING, status: RUNNING, host: 2102, name: 'Camille & Julien', start: now - 2 * HOUR, end: now + 5 * HOUR, guests: 53, votes: 3870, contest: { status: VOTING, end: now + 4 * HOUR, theme: 'Love in bloom' } },
        { id: 503, type: ANNIVERSARY, status: RUNNING, host: 2109, name: 'Ten Years of Us', start: now - 3 * HOUR, end: now + 40 * MINUTE, guests: 12, votes: 310 },
        { id: 504, type: WEDDING, status: RUNNING, host: 2106, name: 'Elena & Marco', start: now - 30 * MINUTE, end: now + 4 * HOUR, guests: 30, votes: 420, bridesmaid: true, contest: { apply: now + 8 * MINUTE, voting: now + 16 * MINUTE, theme: 'A night\nunder the stars' } },
        { id: 201, type: ENGAGEMENT, status: FINISHED, host: 2102, name: 'Camille says yes', start: now - 20 * DAY, end: now - 20 * DAY + 6 * HOUR, guests: 61, votes: 2210, photos: 3 },
    ];
}

/** Her own parties: an engagement that is behind her, a birthday tonight and the wedding to come. */
export function ownParties(now) {
    return [
        { id: 101, type: ENGAGEMENT, status: FINISHED, host: 0, name: 'Velvet Rose Engagement', text: 'Julian asked, and we danced until sunrise.', start: now - 30 * DAY, end: now - 30 * DAY + 6 * HOUR, guests: 74, votes: 1980, photos: 7 },
        { id: 103, type: BIRTHDAY, status: RUNNING, host: 0, name: 'Vivienne turns 25', text: 'Cake, candles and a dance floor: come as you are!', start: now - HOUR, end: now + 2 * HOUR, guests: 23, votes: 140 },
        { id: 102, type: WEDDING, status: PLANNING, host: 0, name: 'Our Wedding', text: 'A garden wedding at the Velvet Rose, with a string quartet.', start: now + 12 * DAY, end: now + 12 * DAY + 6 * HOUR, guests: 0, votes: 0 },
    ];
}

/** The best party of each past month, the latest first. */
export function bestParties(now) {
    return [2115, 2111, 2109, 2101].map((host, index) => ({
        id: 301 + index,
        type: index % 2 ? ENGAGEMENT : WEDDING,
        host,
        name: ['Midnight in Paris', 'A Winter Ball', 'The Garden of Roses', 'Golden Hour'][index],
        month: monthsBefore(now, index + 1),
        votes: 9800 - index * 1300,
        animated: index === 0,
    }));
}

const monthsBefore = (now, months) => {
    const date = new Date(now * 1000);
    const first = Date.UTC(date.getUTCFullYear(), date.getUTCMonth() - months, 1);
    return new Date(first).toISOString().slice(0, 10);
};

/** This month's ranking of the best parties: ten ladies of the town. */
export const RANKING = [2115, 2111, 2102, 2109, 2117, 2105, 2112, 2101, 2119, 2113];

export const hostOf = (party) => (party.host ? ladyById(party.host) : null);
const nameOf = (player, party) => (party.host ? hostOf(party).name : player.name);
const fianceOf = (player, party) => (party.host ? hostOf(party).boyfriend?.name ?? '' : player.boyfriend?.name ?? '');
// Her own parties show her avatar as everywhere else: her lady's portrait until she uploads a picture.
const avatarOf = (player, party) =>
    party.host ? address.picture(pictureOf(hostOf(party), 'head')) : playerData(player).avatar;
const imageOf = (player, party) => (party.host ? address.picture(pictureOf(hostOf(party), 'full')) : address.picture(flatPath(player.lady, 'full')));

/** Who is at a running party when she first opens it: she and the town's ladies, the host apart, as many as it counts
 * and the town holds. */
/** Whether she is at the party, as its host, a bridesmaid or a guest, rather than only watching it. */
export const isAtParty = (player, party) => party.host === 0 || Boolean(party.bridesmaid) || player.party.attending.includes(party.id);

/** The ladies at a party as it begins: she heads them when she is at it, and one who only watches is none of them. */
export function firstGuestsOf(player, party) {
    const town = cast().map(({ id }) => id).filter((id) => id !== party.host && id !== player.ladyId);
    return (isAtParty(player, party) ? [player.ladyId, ...town] : town).slice(0, Math.max(1, party.guests));
}

/** A card counts the guests that the party's room counts: those of its share once she has opened it. */
function guestsOf(player, party) {
    const shared = player.party.running?.[party.id]?.guests;
    const all = shared ? shared.length : statusOf(party) === RUNNING ? firstGuestsOf(player, party).length : party.guests;
    return { all: String(all), online: String(Math.ceil(all / 3)) };
}
export const typeName = (type) => TYPE_NAMES[type] ?? 'Party';

/** Every party that she can see, by id. */
export function partyById(player, id) {
    const number = Number(id);
    return [...player.party.own, ...player.party.town].find((party) => party.id === number) ?? null;
}

/** Whether the party is still on at this moment; a party's status follows the clock. */
export function statusOf(party, now = clock.now()) {
    if (party.status === PLANNING && party.start > now) return PLANNING;
    return party.end > now ? RUNNING : FINISHED;
}

function ownRecord(player, party, role) {
    const status = statusOf(party);
    return {
        id: String(party.id),
        lady_id: String(party.host || player.ladyId),
        lady_name: nameOf(player, party),
        fiance_name: htmlEncoded(fianceOf(player, party)),
        avatar: avatarOf(player, party),
        start_date: clock.date(party.start),
        status: String(status),
        type: String(party.type),
        text: party.text ?? `${typeName(party.type)} of ${nameOf(player, party)}`,
        votes: String(party.votes),
        role: String(role),
        name: party.name,
        hostlady_image: imageOf(player, party),
        ...(status === RUNNING ? { time_left: String(clock.until(party.end)) } : {}),
        guests_count: guestsOf(player, party),
    };
}

/** Her own parties and those that she goes to, in groups as the main data gives them. */
export function describeOwnParties(player) {
    const own = player.party.own.map((party) => ownRecord(player, party, HOST));
    const attended = player.party.attending
        .map((id) => partyById(player, id))
        .filter(Boolean)
        .map((party) => ownRecord(player, party, GUEST));
    return [{ parties: own }, { parties: attended }];
}

/** Her running parties, for the events popup. */
export function ladyParties(player) {
    return describeOwnParties(player)
        .flatMap(({ parties }) => parties)
        .filter((party) => party.status === String(RUNNING));
}

export const describeInvitation = (player, invitation) => {
    const host = ladyById(invitation.host);
    return {
        party_id: String(invitation.partyId),
        lady_id: String(host.id),
        player_id: String(host.playerId),
        lady_name: host.name,
        name: invitation.name,
        invitation_title: `${host.name}'s ${typeName(invitation.type).toLowerCase()}`,
        invitation_content: `${host.name} and ${host.boyfriend?.name ?? 'her beloved'} invite you to celebrate with them.`,
        background_image: 'img/mail/invitations/background.jpg',
        hostlady_image: address.picture(pictureOf(host, 'full')),
        boyfriend_image: host.boyfriend ? address.picture(flatPath(boyfriendLookOf(host))) : '',
        start_date: clock.date(invitation.start).slice(0, 16),
        type: String(invitation.type),
    };
};

export const describeBridesmaidInvitation = (invitation) => {
    const host = ladyById(invitation.host);
    return { party_id: String(invitation.partyId), lady_name: host.name, type: String(invitation.type), lady_id: String(host.id) };
};

export function describeBridesmaidParty(bride) {
    const host = ladyById(bride.host);
    return { party_id: String(bride.partyId), name: bride.name, lady_id: String(host.id), lady_name: host.name, status: String(PLANNING), type: String(WEDDING) };
}

export function describeRankingRow(ladyId, index) {
    const lady = ladyById(ladyId);
    const club = lady.club ? clubById(lady.club) : null;
    return {
        id: String(401 + index),
        lady_id: String(lady.id),
        player_id: String(lady.playerId),
        guild_id: club ? String(club.id) : null,
        party_name: `${lady.name}'s ${index % 2 ? 'engagement' : 'wedding'}`,
        name: lady.name,
        level: String(lady.level),
        party_photo: `img/party/best/${401 + index}.jpg`,
        avatar: address.picture(pictureOf(lady, 'head')),
        votes: String(5400 - index * 410),
        position: String(index + 1),
        ...(club ? { guild_name: htmlEncoded(club.name), guild_logo: { 1: club.logo.big, 2: club.logo.small } } : {}),
    };
}

export function describeBestParty(party) {
    const host = ladyById(party.host);
    return {
        party_id: String(party.id),
        lady_id: String(host.id),
        player_id: String(host.playerId),
        lady_name: host.name,
        name: party.name,
        from_date: party.month,
        photo: `img/party/best/${party.id}.${party.animated ? 'webp' : 'jpg'}`,
        avatar: address.picture(pictureOf(host, 'head')),
        type: String(party.type),
        votes: String(party.votes),
    };
}

/** A running party of the town, for the list of all parties. */
export function describeTownParty(player, party) {
    const host = hostOf(party);
    return {
        id: String(party.id),
        lady_id: String(party.host || player.ladyId),
        player_id: String(host ? host.playerId : player.id),
        lady_name: nameOf(player, party),
        fiance_name: htmlEncoded(fianceOf(player, party)),
        party_name: party.name,
        hostlady_image: imageOf(player, party),
        time_left: String(clock.until(party.end)),
        start_date: clock.date(party.start),
        status: String(statusOf(party)),
        type: String(party.type),
        votes: String(party.votes),
        guests_count: guestsOf(player, party),
    };
}

/** The photos of a party's album: the first of every album moves. */
export function albumOf(party) {
    return Array.from({ length: party.photos ?? 0 }, (_, index) => ({
        id: String(party.id * 100 + index + 1),
        name: ALBUM[index % ALBUM.length],
        url: `img/party/photos/${party.id}-${index + 1}.${index === 0 ? 'webp' : 'jpg'}`,
    }));
}

/** The entries of a party's photo contest, in the order of their votes. */
export function contestOf(player, party) {
    if (!party.contest) return [];
    const voted = player.party.votes[party.id] ?? [];
    return CONTEST_LADIES.map((id, index) => {
        const lady = ladyById(id);
        return {
            lady_id: String(lady.id),
            player_id: String(lady.playerId),
            lady_name: lady.name,
            lady: { level: String(lady.level) },
            ...(index === 5 ? {} : { url: `img/party/contest/${party.id}-${lady.id}.jpg` }),
            can_vote: String(!voted.includes(lady.id)),
            votes: String(200 - index * 11 + (voted.includes(lady.id) ? 1 : 0)),
        };
    });
}

export const castLadies = () => cast();
