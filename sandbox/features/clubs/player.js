// The player's side of the clubs: what she and her club changed of the town's fixed clubs. Club 1's log and chat
// start full for the veteran, so that her club reads as lived in; a club that she founds is kept here whole.

import { clock, DAY, HOUR, MINUTE } from '#sandbox';
import { chatLine, liveLog, membersWith, statsOf } from './club.js';
import { roomOf } from './room.js';

/** The club whose log and board the veteran finds full. */
const VETERAN_CLUB = 1;

/** The records of a club's log or board; those kept before records named their club are the veteran's club's. */
export const ofClub = (records, clubId) => records.filter((record) => (record.clubId ?? VETERAN_CLUB) === clubId);

export const fresh = () => ({
    clubs: {
        founded: null, // { id, name, level, prestige, logo, about } of a club that she founded
        changes: {}, // by club id: { name, about, logo, roles: { ladyId: role }, left: [ladyId] }
        chat: [], // { id, clubId, ladyId, message, time } of the clubs she has been in
        log: [], // { id, clubId, time, message } of the clubs she has been in
        nextId: 100,
    },
});

/** Two days of the club's life, as the server formats its list. */
function lastTwoDays() {
    const yesterday = clock.now() - DAY;
    const lines = [
        { id: 1, time: yesterday - 3 * HOUR, message: 'Isabella raised the club to level 30.' },
        { id: 2, time: yesterday - 2 * HOUR, message: 'Camille donated 5,000 dollars, 40 emeralds and 2 diamonds.' },
        { id: 3, time: yesterday - HOUR, message: 'The club beat <a href="club:7">Diamonds Are Forever</a> and took 120 prestige.' },
        { id: 4, time: clock.now() - 3 * HOUR, message: 'Sophia joined the club.' },
        { id: 5, time: clock.now() - HOUR, message: 'Isabella made Vivienne vice president.' },
    ];
    return lines.map((line) => ({ ...line, clubId: VETERAN_CLUB }));
}

function boardOf() {
    const lines = [
        [2101, 'Good morning, sisters! Duel tonight at nine.'],
        [2102, 'I will be there in my red gown'],
        [2103, 'من لديها زمرد لقاعة الضيافة؟'],
        [2104, 'I donated, <b>tags</b> & "quotes" stay as I typed them.'],
    ];
    return lines.map(([ladyId, message], index) => ({
        id: index + 1,
        clubId: VETERAN_CLUB,
        ladyId,
        message,
        time: clock.now() - (90 - index * 20) * MINUTE,
    }));
}

export const veteran = () => ({ clubs: { ...fresh().clubs, chat: boardOf(), log: lastTwoDays() } });

/** A new lady who comes in while the player watches her club. */
export const NEWCOMER = 2140;

/** A few minutes in, the club's room shows that the club is alive: a new member, new stats, a line of chat, a log. */
export const beats = () => ({
    'clubs.member': {
        at: 5 * MINUTE,
        event: 'updateGuildMembersList',
        room: roomOf(1),
        data: (player) => ({ members: membersWith(player, 1, NEWCOMER) }),
    },
    'clubs.stats': {
        at: 5 * MINUTE + 20,
        event: 'updateGuildStats',
        room: roomOf(1),
        data: (player) => ({ stats: { ...statsOf(player, 1), prestige: '48320' } }),
    },
    'clubs.chat': {
        at: 5 * MINUTE + 40,
        event: 'updateChatMessages',
        room: roomOf(1),
        data: () => ({ message: chatLine({ id: 900, ladyId: NEWCOMER, message: 'Hello everyone, happy to be here!', time: clock.now() }) }),
    },
    'clubs.log': {
        at: 5 * MINUTE + 50,
        event: 'updateGuildLogs',
        room: roomOf(1),
        data: () => ({ log: liveLog('901', 'guild_log_message_2', { act_lady: `<a href="lady:${NEWCOMER}">Lola</a>` }) }),
    },
});
