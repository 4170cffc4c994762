import { address, clock, found, ok, refuse } from '#sandbox';
import { clubById, clubOfPlayer, connectionOf, ladyById, MEMBER, pictureOf } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';

const LIST_CATEGORIES = [1, 2, 4, 6, 9, 10];

const stamp = (at) => ({ created_on_formatted: clock.date(at), created_on_timestamp: String(at) });
const avatarOf = (lady) => (lady ? address.picture(pictureOf(lady, 'head')) : address.picture('img/mail/avatars/velmora.png'));
const flag = (value) => (value ? '1' : '0');

function describePersonal(player, message) {
    const lady = ladyById(message.from);
    const connection = connectionOf(player, lady);
    return {
        id: String(message.id),
        lady_id: String(lady.id),
        from_player_id: String(lady.playerId),
        from_guild_id: lady.club ? String(lady.club) : '',
        lady_name: lady.name.replaceAll(' ', '&nbsp;'),
        avatar: avatarOf(lady),
        message: htmlEncoded(message.text),
        ...stamp(message.at),
        new: flag(message.new),
        reported: flag(message.reported),
        connection_type: connection === undefined ? '' : String(connection),
        can_be_invited_to_party: connection === 0,
    };
}

function describeSent(message) {
    const lady = ladyById(message.to);
    return {
        id: String(message.id),
        to_player_id: String(lady.playerId),
        lady_name: lady.name,
        avatar: avatarOf(lady),
        message: htmlEncoded(message.text),
        created_on: `${clock.date(message.at)}.000000`,
        created_on_timestamp: String(message.at),
        new: '0',
    };
}

const describeNotice = (message) => ({
    id: String(message.id),
    avatar: avatarOf(null),
    new: flag(message.new),
    ...stamp(message.at),
    message_original: message.original,
});

function describeDuel(message) {
    const opponent = message.original.opponent_lady_id && ladyById(message.original.opponent_lady_id);
    return {
        ...describeNotice(message),
        avatar: avatarOf(opponent),
        message: '',
        message_original: { connection_type: 'False', ...message.original },
    };
}

function describeClub(message) {
    const club = clubById(message.club);
    const lady = message.from && ladyById(message.from);
    return {
        id: String(message.id),
        type: String(message.kind),
        avatar: avatarOf(lady),
        reported: flag(message.reported),
        new: flag(message.new),
        ...stamp(message.at),
        guild_id: String(club.id),
        guild: htmlEncoded(club.name),
        from_player_id: lady ? String(lady.playerId) : '',
        lady_name: lady ? lady.name : '',
        ...(message.kind === 8 && { lady_id: String(lady.id) }),
        ...(message.kind === 7 && { initiator: String(lady.id) }),
        message_original: { message_for_display: htmlEncoded(message.text ?? ''), ...message.original },
    };
}

const describeAnnouncement = (message) => ({
    id: String(message.id),
    new: flag(message.new),
    ...stamp(message.at),
    title: message.title,
    post: message.post,
    images: message.images.map((path) => address.picture(path)),
});

function describe(player, message) {
    switch (message.category) {
        case 1: return describePersonal(player, message);
        case 9: return describeSent(message);
        case 4: return describeDuel(message);
        case 6: return describeClub(message);
        case 10: return describeAnnouncement(message);
        default: return describeNotice(message);
    }
}

const ofCategory = (player, category) => player.mail.messages.filter((message) => message.category === category);
const byId = (player, id) => found(player.mail.messages.find((message) => message.id === Number(id)), 'message');
const counts = (messages) => ({ new: messages.filter((each) => each.new).length, total: messages.length });
const remove = (player, message) => (player.mail.messages = player.mail.messages.filter((each) => each !== message));
const newest = (a, b) => b.at - a.at;

/** The club invitation or application that a club answer names. */
function clubMessage(player, fields, kind) {
    const matches = (message) =>
        message.category === 6 && message.kind === kind &&
        (kind === 7 ? message.club === fields.number('guild_id') : message.from === fields.number('lady_id'));
    return found(player.mail.messages.find(matches), kind === 7 ? 'invitation' : 'application');
}

function answerClub(kind, verb) {
    return (player, fields) => {
        const message = clubMessage(player, fields, kind);
        if (verb === 'accept' && kind === 7) {
            if (clubOfPlayer(player)) refuse('Leave your club before you join another.');
            player.town.club = { id: message.club, role: MEMBER };
        }
        if (verb === 'block') {
            if (kind === 7) player.mail.blockedClubs.push(message.club);
            else player.mail.blockedLadies.push(message.from);
        }
        remove(player, message);
    };
}

export default {
    'messages/get/counters'(player) {
        const inbox = Object.fromEntries([1, 2, 3, 4, 6].map((category) => [String(category), counts(ofCategory(player, category))]));
        return { inbox, outbox: counts(ofCategory(player, 9)), announcements: counts(ofCategory(player, 10)), max_symbols_per_message: 300 };
    },

    /** The whole category, newest first, as it stood; reading it marks it read. */
    'messages/get/all/by/type'(player, fields) {
        const category = fields.number('type');
        if (!LIST_CATEGORIES.includes(category)) refuse('There is no such category.');
        const messages = ofCategory(player, category).sort(newest);
        const answer = ok({ server_time_timestamp: String(clock.now()), messages: messages.map((each) => describe(player, each)) });
        for (const message of messages) message.new = false;
        return answer;
    },

    'messages/personal/send'(player, fields) {
        const lady = found(ladyById(fields.text('ladyId')), 'lady');
        const text = fields.text('message');
        if (text.length === 0) refuse('Write something first.');
        if (text.length > 300) refuse('Your message is too long.');
        player.mail.messages.push({ id: player.mail.nextId++, category: 9, to: lady.id, at: clock.now(), text });
        return ok({ message: `Your message to ${lady.name} has been sent.` });
    },

    'guilds/send/massmessage'(player, fields) {
        const club = clubOfPlayer(player);
        if (!club) refuse('You are in no club.');
        const text = fields.text('message');
        player.mail.messages.push({
            id: player.mail.nextId++, category: 6, kind: 6, club: club.id, from: null, at: clock.now(), new: false,
            original: { subtype: 0, message_for_display: htmlEncoded(text) },
            text,
        });
        return ok({ message: 'Your message has been sent to the whole club.' });
    },

    'messages/delete/by/id'(player, fields) {
        remove(player, byId(player, fields.text('messageId')));
    },

    'messages/delete/all/by/type'(player, fields) {
        const category = fields.number('type');
        player.mail.messages = player.mail.messages.filter((message) => message.category !== category);
    },

    'guilds/invitation/new/accept': answerClub(7, 'accept'),
    'guilds/invitation/new/reject': answerClub(7, 'reject'),
    'guilds/invitation/new/block': answerClub(7, 'block'),
    'guilds/invitation/new/delete': answerClub(7, 'delete'),
    'guilds/application/new/accept': answerClub(8, 'accept'),
    'guilds/application/new/reject': answerClub(8, 'reject'),
    'guilds/application/new/block': answerClub(8, 'block'),
    'guilds/application/new/delete': answerClub(8, 'delete'),

    /** A message that she reports is marked so, and cannot be reported again. */
    'messages/report/message'(player, fields) {
        const message = byId(player, fields.text('id'));
        if (!fields.text('abuse_reason') || fields.text('abuse_reason') === '0') refuse('Choose a reason first.');
        if (message.reported) refuse('This message has been reported already.');
        message.reported = true;
        return ok({ message: 'Thank you. Our moderators will look into it.' });
    },
};
