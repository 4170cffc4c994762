// Her one-to-one conversations: more than a page of them, each with a few lines; Camille answers what she writes.

import { clock } from '#sandbox';
import { cast, ladyById } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { playerUser, userOf } from './rooms.js';

export const ANSWERING_LADY = 2102;
const OPENERS = ['Hello darling!', 'Did you see the new collection?', 'Thanks for the vote!', 'Coffee later?'];

/** The conversations that a veteran has, newest first: one with each of 30 ladies of the cast. */
export function veteranConversations(now) {
    return cast()
        .slice(1, 31)
        .map((lady, index) => ({
            id: `p${lady.id}`,
            creator: index % 2 ? lady.id : 'player',
            with: lady.id,
            lines: Array.from({ length: 3 + (index % 3) }, (_, line) => ({
                sender: line % 2 ? 'player' : lady.id,
                text: OPENERS[(index + line) % OPENERS.length],
                time: now - index * 3600 - (5 - line) * 60,
            })),
            unread: index < 2 ? 1 : 0,
        }));
}

const idOf = (player, id) => (id === 'player' ? player.ladyId : id);

export function describeConversation(player, conversation) {
    const last = conversation.lines.at(-1);
    const creator = idOf(player, conversation.creator);
    return {
        id: conversation.id,
        creator_user_id: String(creator),
        with_user_id: String(creator === player.ladyId ? conversation.with : player.ladyId),
        created_on: clock.date(conversation.lines[0]?.time ?? clock.now()),
        last_active: clock.date(last?.time ?? clock.now()),
        last_msg_time: clock.date(last?.time ?? clock.now()),
        last_msg: htmlEncoded(last?.text ?? ''),
    };
}

export function listedLine(player, line) {
    return JSON.stringify({ sender_id: String(idOf(player, line.sender)), text: htmlEncoded(line.text), time: `${line.time}000` });
}

/** The payload of a new line in a conversation. */
export function newLine(player, conversation, line) {
    const lady = ladyById(conversation.with);
    const fromPlayer = line.sender === 'player';
    const sender = fromPlayer ? playerUser(player) : userOf(lady);
    const reciever = fromPlayer ? userOf(lady) : playerUser(player);
    return {
        personal_id: conversation.id,
        personal: describeConversation(player, conversation),
        sender,
        reciever,
        message: { sender_id: sender.user_id, text: htmlEncoded(line.text), time: `${line.time}000` },
    };
}

export const conversationWith = (player, ladyId) => player.chat.conversations.find((c) => c.with === Number(ladyId));
export const conversationById = (player, id) => player.chat.conversations.find((c) => c.id === String(id));
