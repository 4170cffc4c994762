// The chat server: its handshake, rooms with rights, pages of messages and members, and one-to-one conversations.

import { clock } from '#sandbox';
import { findByName, ladyById } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import {
    ANSWERING_LADY,
    conversationById,
    conversationWith,
    describeConversation,
    listedLine,
    newLine,
} from './conversations.js';
import { CHAT_HASH } from './credentials.js';
import { ignoredIds } from './player.js';
import {
    BAN,
    CREATED,
    DEFAULT,
    describeRoom,
    historyOf,
    isRoomMuted,
    joinedRooms,
    ladiesOfRoom,
    ladyRights,
    listedMessage,
    MODERATE,
    MUTE,
    playerUser,
    publicRooms,
    rightsOf,
    roomById,
    userOf,
} from './rooms.js';

const ANSWER_SECONDS = 4;
const clients = new Set();

/** Sends as the chat server does, as plain JSON. */
const send = (client, event, data) => (data === undefined ? client.emit(event) : client.emit(event, JSON.parse(JSON.stringify(data))));
const sendAll = (event, data) => clients.forEach((client) => client.connected && send(client, event, data));

const page = (list, data) => {
    const start = Math.max(0, Number(data?.start ?? 0));
    const limit = Math.max(start, Number(data?.limit ?? start + 20));
    return list.slice(start, limit);
};

function isHandshakeSound(player, query) {
    try {
        const token = JSON.parse(query.token ?? '');
        return query.project === 'vl' && token.hash === CHAT_HASH && token.ladyId === String(player.ladyId);
    } catch {
        return false;
    }
}

function openRoom(player, id) {
    const room = roomById(player, String(id));
    if (!room) throw new Error(`no chat room ${id}`);
    return room;
}

function roomNotifications(player) {
    const counts = {};
    for (const room of joinedRooms(player)) counts[room.id] = player.chat.unread[room.id] ?? 0;
    return counts;
}

function personalNotifications(player) {
    return Object.fromEntries(player.chat.conversations.map((c) => [c.id, c.unread ?? 0]));
}

const mutedRooms = (player) => Object.fromEntries(joinedRooms(player).map((room) => [room.id, isRoomMuted(player, room.id)]));

function membersOf(player, room) {
    const banned = player.chat.bans[room.id] ?? [];
    const ladies = ladiesOfRoom(player, room).filter((lady) => !banned.includes(lady.id));
    return [playerUser(player), ...ladies.map(userOf)];
}

function permissionsOf(player, room) {
    const permissions = { [player.ladyId]: rightsOf(player, room) };
    for (const lady of ladiesOfRoom(player, room)) permissions[lady.id] = ladyRights(player, room, lady);
    return permissions;
}

function sendJoinedRooms(player, client) {
    send(client, 'Joined.Rooms.Fetched', {
        rooms: joinedRooms(player).map((room) => describeRoom(player, room)),
        notifications: roomNotifications(player),
        mutedRooms: mutedRooms(player),
    });
}

function sendRoomMessages(player, client, data, event) {
    const room = openRoom(player, data.room_id);
    const newestFirst = historyOf(player, room).reverse();
    send(client, event, { messages: page(newestFirst, data).map((message) => listedMessage(player, message)) });
}

function sendPersonalMessages(player, client, data, event) {
    const conversation = conversationById(player, data.personal_id);
    if (!conversation) return send(client, event, { messages: [], user: {} });
    const newestFirst = [...conversation.lines].reverse();
    send(client, event, {
        messages: page(newestFirst, data).map((line) => listedLine(player, line)),
        user: userOf(ladyById(conversation.with)),
    });
}

function sendMembers(player, client, data, event) {
    const room = openRoom(player, data.room_id);
    const all = membersOf(player, room);
    const shown = page(all, data);
    send(client, event, {
        members: shown,
        permissions: permissionsOf(player, room),
        mutedMembers: (player.chat.mutes[room.id] ?? []).map(String),
        noMoreMembers: Number(data.limit) >= all.length,
    });
}

const listOf = (ids) => ids.map((id) => ladyById(id)).filter(Boolean).map(userOf);

function requireRight(player, room, bit) {
    if (!(rightsOf(player, room) & bit)) throw new Error(`she may not do that in ${room.id}`);
}

function changeList(player, key, roomId, ladyId, isAdded) {
    const list = (player.chat[key][roomId] ??= []);
    const id = Number(ladyId);
    player.chat[key][roomId] = isAdded ? [...new Set([...list, id])] : list.filter((other) => other !== id);
}

function addLine(player, conversation, sender, text) {
    const line = { sender, text, time: clock.now() };
    conversation.lines.push(line);
    return line;
}

/** Camille writes back a moment later, once. */
function answerLater(conversation) {
    clock.after(ANSWER_SECONDS, (player) => {
        const own = conversationById(player, conversation.id);
        if (!own) return;
        const line = addLine(player, own, own.with, 'Lovely to hear from you! See you at the club?');
        sendAll('New.Personal.Message', newLine(player, own, line));
    });
}

function startConversation(player, client, withId, message) {
    const lady = ladyById(withId);
    if (!lady) throw new Error(`no lady ${withId}`);
    if (ignoredIds(player).includes(lady.id)) return send(client, 'User.Has.Ignored.You');
    const existing = conversationWith(player, lady.id);
    if (existing && !message) return send(client, 'Personal.Already.Started', { personal_id: existing.id });
    const conversation = existing ?? { id: `p${lady.id}`, creator: 'player', with: lady.id, lines: [], unread: 0 };
    if (!existing) player.chat.conversations.unshift(conversation);
    if (message) addLine(player, conversation, 'player', message);
    send(client, 'New.Personal.Started', { personal: describeConversation(player, conversation), with_user: userOf(lady) });
    if (message && lady.id === ANSWERING_LADY) answerLater(conversation);
}

export const chat = {
    connect(player, query, client) {
        clients.add(client);
        client.on('disconnect', () => clients.delete(client));
        client.data.isSound = isHandshakeSound(player, query);
        send(client, 'Request.Auth');
    },

    Auth(player, data, client) {
        if (!client.data.isSound || data?.key !== 'chat-key') return;
        for (const room of joinedRooms(player)) client.join(room.id);
        send(client, 'Auth.Success');
    },

    'Fetch.User.Personal.Chats.Notifications': (player, data, client) =>
        send(client, 'User.Personal.Chats.Notifications.Fetched', personalNotifications(player)),
    'Fetch.User.Rooms.Notifications': (player, data, client) =>
        send(client, 'User.Room.Chats.Notifications.Fetched', { notifications: roomNotifications(player), mutedRooms: mutedRooms(player) }),
    'Fetch.Rooms.List': (player, data, client) =>
        send(client, 'Rooms.List.Fetched', { rooms: publicRooms(player).map((room) => describeRoom(player, room)) }),
    'Fetch.Joined.Rooms': (player, data, client) => sendJoinedRooms(player, client),

    'Fetch.User.Personal.Chats'(player, data, client) {
        const shown = page(player.chat.conversations, data);
        const users = [...new Set(shown.map((c) => c.with))].map((id) => userOf(ladyById(id)));
        send(client, 'User.Personal.Chats.Fetched', {
            personals: shown.map((c) => describeConversation(player, c)),
            users,
            notifications: personalNotifications(player),
            hasMorePersonals: Number(data.limit) < player.chat.conversations.length,
        });
    },
    'Fetch.Ignore.List': (player, data, client) => send(client, 'Ignore.List.Fetched', { members: listOf(ignoredIds(player)) }),
    'Fetch.Personal.Chat.Messages'(player, data, client) {
        const isFirst = Number(data.start) === 0;
        const conversation = conversationById(player, data.personal_id);
        if (isFirst && conversation) conversation.unread = 0;
        sendPersonalMessages(player, client, data, isFirst ? 'Personal.Chat.Messages.Fetched' : 'Personal.Chat.More.Messages.Fetched');
    },
    'Reset.Personal.Chat.Notifications'(player, data) {
        const conversation = conversationById(player, data.personal_id);
        if (conversation) conversation.unread = 0;
    },
    // She finds any lady but herself: there is no conversation with oneself.
    'Search.User.Nickname': (player, data, client) =>
        send(client, 'Users.Found', {
            users: findByName(player, String(data.nickname))
                .filter((lady) => lady.id !== player.ladyId)
                .slice(0, 20)
                .map(userOf),
        }),
    'Check.User': (player, data, client) =>
        send(client, 'User.Check.Result', { status: ladyById(data.lady?.id) ? '1' : '0' }),
    'Start.Personal.Chat': (player, data, client) => startConversation(player, client, data.with_user_id, String(data.message ?? '')),

    'Send.Personal.Message'(player, data, client) {
        const conversation = conversationById(player, data.personal_id);
        if (!conversation) throw new Error(`no conversation ${data.personal_id}`);
        if (ignoredIds(player).includes(conversation.with)) return send(client, 'User.Has.Ignored.You');
        const line = addLine(player, conversation, 'player', String(data.text ?? data.message ?? ''));
        send(client, 'New.Personal.Message', newLine(player, conversation, line));
        if (conversation.with === ANSWERING_LADY) answerLater(conversation);
    },
    'Delete.Personal.Chat'(player, data, client) {
        player.chat.conversations = player.chat.conversations.filter((c) => c.id !== String(data.personal_id));
        send(client, 'User.Personal.Deleted', { personal_id: String(data.personal_id) });
    },
    'Report.Personal.Chat': (player, data, client) => send(client, 'User.Personal.Reported', {}),
    'Ignore.User'(player, data, client) {
        player.chat.ignored = [...new Set([...player.chat.ignored, Number(data.user_id)])];
        send(client, 'User.Ignored', {});
    },
    'Unignore.Member'(player, data, client) {
        const id = Number(data.user_id);
        player.chat.ignored = player.chat.ignored.filter((other) => other !== id);
        send(client, 'User.Unignored', {});
    },

    'Fetch.Room.Messages'(player, data, client) {
        sendRoomMessages(player, client, data, Number(data.start) === 0 ? 'Room.Messages.Fetched' : 'Room.More.Messages.Fetched');
    },
    'Fetch.Room.Members'(player, data, client) {
        sendMembers(player, client, data, Number(data.start) === 0 ? 'Room.Members.Fetched' : 'Room.Members.Fetched.More');
    },
    'Fetch.Room.Ban.List': (player, data, client) =>
        send(client, 'Room.Ban.List.Fetched', { members: listOf(player.chat.bans[data.room_id] ?? []) }),
    'Fetch.Room.Mute.List': (player, data, client) =>
        send(client, 'Room.Mute.List.Fetched', { members: listOf(player.chat.mutes[data.room_id] ?? []) }),
    'Reset.Room.Notifications'(player, data) {
        delete player.chat.unread[data.room_id];
    },
    'Send.Room.Message'(player, data, client) {
        const room = openRoom(player, data.room_id);
        const text = String(data.text ?? '');
        if ((player.chat.mutes[room.id] ?? []).includes(player.ladyId)) {
            return send(client, 'New.Room.Muted.Message', { message: { sender_id: String(player.ladyId), text: 'chat_muted_cannot_write' } });
        }
        const time = clock.now();
        (player.chat.said[room.id] ??= []).push({ sender: player.ladyId, name: player.name, text, time });
        send(client, 'New.Room.Message', {
            room_id: room.id,
            message: { sender_id: String(player.ladyId), text: htmlEncoded(text), time: `${time}000` },
            sender: { nickname: htmlEncoded(player.name) },
        });
    },

    'Create.Room'(player, data, client) {
        if (player.chat.own) return send(client, 'Room.Create.Error', { message: 'chat_room_create_error_exists' });
        const room = { id: `own-${player.chat.nextId++}`, type: DEFAULT, title: String(data.title), desc: String(data.desc ?? ''), creator: player.ladyId, members: 1, messages: 0 };
        player.chat.own = room;
        player.chat.joined.push(room.id);
        client.join(room.id);
        send(client, 'Room.Joined', { room: describeRoom(player, room) });
    },
    'Update.Room'(player, data, client) {
        const room = player.chat.own;
        if (!room || room.id !== data.room_id) throw new Error('she may edit only her own room');
        room.title = String(data.title);
        room.desc = String(data.desc ?? '');
        send(client, 'Room.Updated', { room: describeRoom(player, room) });
    },
    'Delete.Room'(player, data, client) {
        if (player.chat.own?.id !== data.room_id) throw new Error('she may delete only her own room');
        player.chat.own = null;
        player.chat.joined = player.chat.joined.filter((id) => id !== data.room_id);
        send(client, 'Room.Deleted', {});
    },
    'Join.Room'(player, data, client) {
        const room = openRoom(player, data.room_id);
        if (room.type !== DEFAULT && room.type !== CREATED && room.type !== 5) {
            return send(client, 'Room.Join.Error', { message: 'This room is not open to everyone.' });
        }
        if (!player.chat.joined.includes(room.id)) player.chat.joined.push(room.id);
        client.join(room.id);
        send(client, 'Room.Joined', { room: describeRoom(player, room) });
    },
    'Exit.Room'(player, data, client) {
        player.chat.joined = player.chat.joined.filter((id) => id !== data.room_id);
        client.leave(String(data.room_id));
        send(client, 'Room.Left', {});
    },
    'Search.Rooms'(player, data, client) {
        const wanted = String(data.title ?? '').toLowerCase();
        const rooms = publicRooms(player).filter((room) => room.title.toLowerCase().includes(wanted));
        send(client, 'Found.Rooms', { rooms: rooms.map((room) => describeRoom(player, room)) });
    },
    'Mute.Room'(player, data, client) {
        player.chat.mutedRooms[data.roomId] = !data.isMuted;
        send(client, 'Room.Muted', { mutedRooms: mutedRooms(player) });
    },

    'Ban.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, BAN);
        changeList(player, 'bans', room.id, data.user_id, true);
        const lady = ladyById(data.user_id);
        send(client, 'Room.Member.Banned', { user: { nickname: htmlEncoded(lady?.name ?? ''), user_id: String(data.user_id) } });
    },
    'Unban.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, BAN);
        changeList(player, 'bans', room.id, data.user_id, false);
        send(client, 'Room.Member.Unbanned', { message: `${ladyById(data.user_id)?.name ?? ''} may come back.` });
    },
    'Mute.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, MUTE);
        changeList(player, 'mutes', room.id, data.user_id, true);
        send(client, 'Room.Member.Changed.Permissions', {});
    },
    'Unmute.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, MUTE);
        changeList(player, 'mutes', room.id, data.user_id, false);
        send(client, 'Room.Member.Changed.Permissions', {});
    },
    'Add.Permissions.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, MODERATE);
        changeList(player, 'moderators', room.id, data.user_id, true);
        const lady = ladyById(data.user_id);
        send(client, 'Room.Member.Changed.Permissions', { user: { nickname: htmlEncoded(lady?.name ?? '') }, message: 'chat_member_promoted' });
    },
    'Revoke.Permissions.Room.Member'(player, data, client) {
        const room = openRoom(player, data.room_id);
        requireRight(player, room, MODERATE);
        changeList(player, 'moderators', room.id, data.user_id, false);
        const lady = ladyById(data.user_id);
        send(client, 'Room.Member.Changed.Permissions', { user: { nickname: htmlEncoded(lady?.name ?? '') }, message: 'chat_member_demoted' });
    },
};

