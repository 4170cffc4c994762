import { wakeTown } from '#features/town/timeline.js';

export const game = {
    connect(player, query, client) {
        client.join([query.userRoom, query.joinedRooms].filter(Boolean));
        wakeTown(player);
    },
    'join.room': (player, room, client) => client.join(String(room)),
    'leave.room': (player, room, client) => client.leave(String(room)),
};
