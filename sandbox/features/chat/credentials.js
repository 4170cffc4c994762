// What the chat's socket takes at its handshake: the game hands it out at sign-in and again when she asks for a
// fresh one, and both must open the socket.

import { clock } from '#sandbox';

export const CHAT_HASH = 'chat-token';

export const chatCredentials = () => ({ timestamp: String(clock.now()), hash: CHAT_HASH });
