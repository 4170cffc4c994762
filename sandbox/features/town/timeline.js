// The town's life as pushes on the sockets, at fixed times after the player's game socket first connects. Under the
// driver nothing happens until the clock is advanced; on the real clock the pushes come by themselves.
//
// A beat is { at, event, data, channel, room }: seconds after the town woke, the event's name and its payload (or
// (player) => payload), 'game' (the default) or 'chat', and a room to push to instead of the whole socket.
// A feature adds beats by exporting `beats` from its player.js, an object of beats by name, as the town does.

import { chatSocket, clock, gameSocket, gather } from '#sandbox';

const CHANNELS = { game: gameSocket, chat: chatSocket };

function play(player, name, beat, since) {
    const { timeline } = player.town;
    if (timeline.since !== since || timeline.played.includes(name)) return;
    timeline.played.push(name);
    const data = typeof beat.data === 'function' ? beat.data(player) : beat.data;
    const channel = CHANNELS[beat.channel ?? 'game'];
    if (beat.room === undefined) channel.push(beat.event, data);
    else channel.pushTo(beat.room, beat.event, data);
}

/**
 * Starts the timeline at the first connection, and at every later one takes up the beats still to come. A beat
 * that is due plays once, however often the socket comes back.
 */
export function wakeTown(player) {
    const { timeline } = player.town;
    timeline.since ??= clock.now();
    const { since } = timeline;
    for (const [name, beat] of Object.entries(gather('beats', player))) {
        if (timeline.played.includes(name)) continue;
        clock.after(Math.max(0, since + beat.at - clock.now()), (later) => play(later, name, beat, since));
    }
}

/** The beats by name, in the order in which they play. */
export const timelineOf = (player) => Object.entries(gather('beats', player)).sort(([, a], [, b]) => a.at - b.at);
