import { chatCredentials } from '#features/chat/credentials.js';
import { gather, ok } from '#sandbox';

export default {
    'home/notifications/all': (player) => ok(gather('badges', player)),

    'player/get/popup': (player) => (player.notices.length > 0 ? ok(player.notices.shift()) : { status: '0' }),

    'gifts/action': (player) => ok({ gifts: player.pendingGifts.splice(0) }),

    'chat/get/token': () => ok(chatCredentials()),

    logout() {},
};
