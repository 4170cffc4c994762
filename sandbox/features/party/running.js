// What goes on at a running party while she is there: her role, its program and log, its chat, its guests, its
// missions and its photo contest. A party's share is made the first time that she opens it, in
// `player.party.running[id]`, and the party's room on the game socket hears what changes.

import { address, clock, gameSocket, MINUTE } from '#sandbox';
import { cast, ladyById, pictureOf } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { roomImageOf } from './room.js';
import { APPLY, BIRTHDAY, BRIDESMAID, contestOf, CONTEST_FINISHED, firstGuestsOf, GUEST, HOST, isAtParty, partyById, VIEWER, VOTING, WEDDING } from './parties.js';

export const [COCKTAIL, MEAL, TOAST, DANCE, CEREMONY, BOUQUET] = [1, 2, 3, 4, 5, 6];
export const [PARTY_START, PROGRAM_CHANGE, GUEST_TOAST, LADY_FIANCE_TOAST, CATCH_BOUQUET, CONTEST_START] = [0, 1, 2, 3, 4, 5];
export const [SOLO, GROUP] = [2, 1];

/** How long a program bonus takes to come back. */
export const BONUS_COOLDOWN = 20 * MINUTE;
/** The ladies who have entered a wedding's photo contest win it in the order of their votes. */
const WINNERS = 5;

/** The room of a party on the game socket. */
export const roomOf = (party) => `party-${party.id}`;
export const pushToParty = (party, event, data) => gameSocket.pushTo(roomOf(party), event, data);

export function roleOf(player, party) {
    if (party.host === 0) return HOST;
    if (party.bridesmaid) return BRIDESMAID;
    return isAtParty(player, party) ? GUEST : VIEWER;
}

/** Where a wedding's photo contest stands: by its phases, which follow the clock, or by its fixed status. */
export function contestStatusOf(party, now = clock.now()) {
    const { contest } = party;
    if (!contest) return null;
    if (contest.apply) return now < contest.apply ? APPLY : now < contest.voting ? VOTING : CONTEST_FINISHED;
    return contest.end > now ? contest.status : CONTEST_FINISHED;
}

/** Seconds until the contest's phase changes. */
export function contestTimeLeft(party, now = clock.now()) {
    const { contest } = party;
    const status = contestStatusOf(party, now);
    if (!contest || status === CONTEST_FINISHED) return 0;
    if (contest.apply) return Math.max(0, (status === APPLY ? contest.apply : contest.voting) - now);
    return Math.max(0, contest.end - now);
}

/** The program step that each party is at when she first comes. */
const FIRST_PROGRAM = { 103: TOAST, 501: DANCE, 502: MEAL, 503: CEREMONY, 504: BOUQUET };

const CHAT = [
    [0, 'Welcome, everyone! Find a seat, the night is young.'],
    [2111, 'What a beautiful room! &amp; the music is perfect.'],
    [2105, 'Congratulations to you both!!   '],
    [2112, 'Who else is dancing later?'],
    [-1, 'I love it here. Thank you for inviting me!'],
    [2119, 'Cheers to the happy couple'],
];
/** A birthday has one lady to toast, not a couple. */
const BIRTHDAY_CHAT = new Map([
    ['Congratulations to you both!!   ', 'Happy birthday!!   '],
    ['Cheers to the happy couple', 'Cheers to the birthday girl'],
]);
const chatOf = (party) => (party.type === BIRTHDAY ? CHAT.map(([ladyId, message]) => [ladyId, BIRTHDAY_CHAT.get(message) ?? message]) : CHAT);

/** What a lady of the town wished the hosts in the program's log, before she came. */
const toastOf = (player, party) =>
    party.type === BIRTHDAY ? `Happy birthday, ${hostLady(player, party).name}! Here is to many more.` : 'To love, laughter and happily ever after!';

function hostLady(player, party) {
    return party.host ? ladyById(party.host) : { id: player.ladyId, playerId: player.id, name: player.name, level: player.level };
}

/** A lady of the party by its cast's id, or the player herself. */
function speaker(player, party, ladyId) {
    if (ladyId === 0) return hostLady(player, party);
    if (ladyId === -1) return { id: player.ladyId, playerId: player.id, name: player.name, self: true };
    return ladyById(ladyId);
}

function firstShare(player, party, now) {
    const program = FIRST_PROGRAM[party.id] ?? COCKTAIL;
    const guests = firstGuestsOf(player, party);
    return {
        program,
        bonusUntil: 0,
        bouquetSigned: false,
        toasted: false,
        voted: false,
        guests,
        photo: null,
        nextChat: CHAT.length + 1,
        chat: chatOf(party).map(([ladyId, message], index) => ({ id: index + 1, ladyId, message, at: now - (CHAT.length - index) * 4 * MINUTE })),
        nextLog: 0,
        log: [],
        missions: firstMissions(party),
        nextMission: 0,
        lived: false,
    };
}

/** Its share of the player, made the first time that she opens it. */
export function shareOf(player, party) {
    player.party.running ??= {};
    let share = player.party.running[party.id];
    if (!share) {
        share = player.party.running[party.id] = firstShare(player, party, clock.now());
        // At the big wedding she sent a gift just before she came.
        if (party.id === 502) player.partyGifts.nextAt[party.id] ??= clock.now() + 90;
        for (let step = COCKTAIL; step <= share.program; step++)
            addLog(share, party.start + (step - 1) * 10 * MINUTE, PROGRAM_CHANGE, { program: step });
        if (party.type === WEDDING && party.contest) addLog(share, party.start + 5 * MINUTE, CONTEST_START, { theme: party.contest.theme, end_date: clock.date(party.contest.voting ?? party.contest.end) });
        addLog(share, party.start + 12 * MINUTE, GUEST_TOAST, { lady_name: ladyById(2111).name, toast: toastOf(player, party) });
        // The log reads in the order of its moments, and its ids follow it.
        share.log.sort((a, b) => a.at - b.at).forEach((line, index) => (line.id = 1001 + index));
    }
    return share;
}

export function addLog(share, at, type, message) {
    share.nextLog += 1;
    const line = { id: 1000 + share.nextLog, at, type, message };
    share.log.push(line);
    return line;
}

export const describeLog = (line) => ({ date: clock.date(line.at), log_type: String(line.type), message: line.message });

export function describeMessage(player, party, message) {
    const lady = speaker(player, party, message.ladyId);
    return {
        id: String(message.id),
        lady_id: String(lady.id),
        player_id: String(lady.playerId),
        lady_name: lady.name,
        message: message.ladyId === -1 ? htmlEncoded(message.message) : message.message,
        ...(lady.self ? {} : { avatar: address.picture(pictureOf(lady, 'head')) }),
        created_on: clock.date(message.at),
    };
}

export function describeGuest(player, party, ladyId, index) {
    const lady = ladyId === player.ladyId ? { id: player.ladyId, playerId: player.id, name: player.name, level: player.level } : ladyById(ladyId);
    return {
        lady_id: String(lady.id),
        player_id: String(lady.playerId),
        level: String(lady.level),
        name: lady.name,
        online: String(index < onlineOf(party, shareOf(player, party)) ? 1 : 0),
    };
}

export const onlineOf = (party, share) => Math.ceil(share.guests.length / 3);
export const guestCounts = (party, share) => ({ all: String(share.guests.length), online: String(onlineOf(party, share)) });

/** The missions of each party: one in progress, and some done whose reward waits. */
function firstMissions(party) {
    const byParty = {
        103: { active: { quest_id: '89', title: 'Home sweet home', description: 'Visit your home and greet your companion.', score: 1, required: 3, type: GROUP, participants: { 2111: 1 } }, completed: [] },
        501: {
            active: { quest_id: '85', title: 'Dress to impress', description: 'Buy 5 items in the mall.', score: 2, required: 5, type: GROUP, participants: { [-1]: 2 } },
            completed: [{ quest_id: '83', title: 'Arena star', description: 'Win 3 duels in the arena.', reward: { dollars: '100', fp: '20' } }],
        },
        502: {
            active: { quest_id: '93', title: 'Boost the party', description: 'Use 10 popularity boosters together.', score: 7, required: 10, type: GROUP, participants: { [-1]: 2, 2111: 3, 2105: 2 } },
            completed: [{ quest_id: '95', title: 'Pageant queens', description: 'Take part in 3 beauty pageants.', reward: { emeralds: '5', exp: '40' } }],
        },
        504: { active: { quest_id: '102', title: 'Lucky night', description: 'Play the lucky cards twice.', score: 0, required: 2, type: SOLO, participants: {} }, completed: [] },
    };
    const missions = byParty[party.id] ?? { active: null, completed: [] };
    let entry = 0;
    const number = (mission) => ({ ...mission, quest_data_id: String(party.id * 100 + ++entry) });
    return { active: missions.active && number({ ...missions.active, time_left_until: null }), completed: missions.completed.map(number) };
}

/** What the mission in progress pays each guest who scored, once it is done. */
export const ACTIVE_MISSION_REWARD = { fp: '15' };

export function describeActiveMission(player, party, share) {
    const mission = share.missions.active;
    if (!mission) return [];
    const participants = Object.fromEntries(
        Object.entries(mission.participants).map(([id, score]) => {
            const lady = Number(id) === -1 ? { id: player.ladyId, name: player.name } : ladyById(id);
            return [String(lady.id), { name: lady.name, score: String(score) }];
        }),
    );
    return {
        quest_id: mission.quest_id,
        quest_data_id: mission.quest_data_id,
        title: mission.title,
        description: mission.description,
        score: String(mission.score),
        required: String(mission.required),
        time_left: String(Math.max(60, clock.until(party.end) - 30 * MINUTE)),
        type: String(mission.type),
        can_take_reward: String(mission.score >= mission.required && (mission.participants[-1] ?? 0) > 0 && !mission.claimed),
        reward: ACTIVE_MISSION_REWARD,
        participants,
    };
}

/** The winners of a contest that is over: the entries with the most votes. */
export function winnersOf(player, party) {
    return contestOf(player, party)
        .filter((entry) => entry.url)
        .sort((a, b) => Number(b.votes) - Number(a.votes))
        .slice(0, WINNERS)
        .map((entry) => ({ lady: { lady_id: entry.lady_id, name: entry.lady_name, photo_url: entry.url, votes: entry.votes, level: entry.lady.level } }));
}

/** While she watches, the party goes on without her: a message, a score, the next step of the program, a newcomer,
 * votes and the next mission, one after another. Once a party. */
export function liveOn(player, party, share) {
    if (share.lived) return;
    share.lived = true;
    const at = (seconds, push) => clock.after(seconds, (current) => {
        const now = current.party.running?.[party.id];
        const live = partyById(current, party.id);
        if (now && live) push(current, now, live);
    });
    at(20, (current, now) => {
        const message = { id: now.nextChat++, ladyId: 2112, message: 'This is the best party of the year!', at: clock.now() };
        now.chat.push(message);
        pushToParty(party, 'chat', { message: describeMessage(current, party, message) });
    });
    at(30, (current, now) => {
        const mission = now.missions.active;
        if (!mission) return;
        mission.score += 1;
        mission.participants[2105] = (mission.participants[2105] ?? 0) + 1;
        const lady = ladyById(2105);
        pushToParty(party, 'quests', { active_mission: { time_left: String(clock.until(party.end) - 30 * MINUTE), score: String(mission.score), required: String(mission.required), lady_id: String(lady.id), lady_name: lady.name } });
    });
    at(45, (current, now) => {
        if (now.program >= BOUQUET) return;
        now.program += 1;
        const line = addLog(now, clock.now(), PROGRAM_CHANGE, { program: now.program });
        pushToParty(party, 'program', { log_messages: [{ date: clock.date(line.at), log_type: String(line.type), tag_values: line.message }] });
    });
    at(60, (current, now) => {
        const newcomer = cast().find(({ id }) => !now.guests.includes(id) && id !== party.host);
        if (newcomer) now.guests.push(newcomer.id);
        pushToParty(party, 'guests', { guests: guestCounts(party, now) });
    });
    at(75, (current, now, live) => {
        live.votes += 3;
        pushToParty(party, 'partyVote', { votes: String(live.votes) });
    });
    // A new mission begins only once the one in progress is reached: the town scores the rest, and the reward of
    // those who took part waits for them to take it.
    at(80, (current, now) => {
        const mission = now.missions.active;
        if (!mission || mission.score >= mission.required) return;
        const lady = ladyById(2111);
        mission.participants[lady.id] = (mission.participants[lady.id] ?? 0) + mission.required - mission.score;
        mission.score = mission.required;
        pushToParty(party, 'quests', { active_mission: { time_left: String(clock.until(party.end) - 30 * MINUTE), score: String(mission.score), required: String(mission.required), lady_id: String(lady.id), lady_name: lady.name } });
    });
    at(90, (current, now) => {
        const done = now.missions.active;
        if (!done || done.score < done.required) return;
        if ((done.participants[-1] ?? 0) > 0 && !done.claimed) {
            const { quest_id, quest_data_id, title, description } = done;
            now.missions.completed.push({ quest_id, quest_data_id, title, description, reward: ACTIVE_MISSION_REWARD });
        }
        now.nextMission += 1;
        now.missions.active = { ...now.missions.active, quest_id: '107', quest_data_id: String(party.id * 100 + 50 + now.nextMission), title: 'Duel night', description: 'Win 3 duels in a row in the arena.', score: 0, required: 3, type: GROUP, participants: {}, claimed: false };
        pushToParty(party, 'activeMission', { active_mission: { quest_id: '107', quest_data_id: now.missions.active.quest_data_id, title: 'Duel night', score: '0', required: '3', time_left: String(clock.until(party.end) - 40 * MINUTE), type: String(GROUP), tag_values: { description: '3' } } });
    });
    at(105, (current, now, live) => pushToParty(party, 'roomSaved', { src: roomImageOf(current, live) }));
}
