import { clock } from '#sandbox';
import { ignoresOf } from '#features/town/cast.js';
import { veteranConversations } from './conversations.js';
import { fresh as freshChat } from './rooms.js';

export const fresh = () => ({ chat: freshChat() });

export const veteran = () => ({
    chat: {
        ...freshChat(),
        joined: ['r4', 'r1', 'club-1', 'party-eng-2101', 'party-wed-2102'],
        rights: { r1: 7 },
        unread: { r1: 2, 'club-1': 3 },
        mutes: { r1: [2108] },
        bans: { r1: [2109] },
        moderators: { r1: [2103] },
        conversations: veteranConversations(clock.now()),
    },
});

export const presets = {
    clubless: (player) => (player.chat.joined = player.chat.joined.filter((id) => !id.startsWith('club-'))),
    'no-conversations': (player) => (player.chat.conversations = []),
};

export const signIn = (player) => ({ chat_auth_credentials: { ladyId: String(player.ladyId), key: 'chat-key' } });

/** The ladies she ignores in the chat are those she ignores in the town, and those she ignored here since. */
export const ignoredIds = (player) => [...new Set([...ignoresOf(player).map((lady) => lady.id), ...player.chat.ignored])];
