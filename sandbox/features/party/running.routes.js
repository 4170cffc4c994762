// The running party: its answer, the vote and the party photo, the chat, the guests, the program with its bonus and
// speech, the photo contest's entry and the missions.

import { clock, found, ok, refuse } from '#sandbox';
import { ladyById } from '#features/town/cast.js';
import { reward } from '#features/player/rewards.js';
import { gainExperience } from '#features/player/stats.js';
import { findBooster, stockOf } from '#features/boosters/catalogue.js';
import { boosterName, thumbOf } from '#features/inventory/items.js';
import { photoFile, storagePath } from '#features/gallery/photos.js';
import { roomImageOf } from './room.js';
import { APPLY, BRIDESMAID, CONTEST_FINISHED, GUEST, HOST, partyById, RUNNING, statusOf, VIEWER } from './parties.js';
import {
    ACTIVE_MISSION_REWARD, addLog, BONUS_COOLDOWN, BOUQUET, CEREMONY, COCKTAIL, contestStatusOf, contestTimeLeft, DANCE, describeActiveMission,
    describeGuest, describeLog, describeMessage, GUEST_TOAST, guestCounts, liveOn, MEAL, pushToParty, roleOf, roomOf,
    shareOf, TOAST, winnersOf,
} from './running.js';

const GUESTS_PAGE = 50;

/** Pays every amount that a mission's card shows: dollars, emeralds, diamonds ("credits"), experience and hearts. */
function payMission(player, amounts) {
    const amount = (name) => Number(amounts[name] ?? 0);
    reward(player, { dollars: amount('dollars'), emeralds: amount('emeralds'), diamonds: amount('credits') });
    if (amount('exp') > 0) gainExperience(player, amount('exp'));
    player.fashionPoints += Math.max(0, amount('fp'));
}

/** A party that is on, and her share of it. */
function running(player, fields) {
    const party = found(partyById(player, fields.text('party_id')), 'party');
    if (statusOf(party) !== RUNNING) refuse('This party is over.');
    return { party, share: shareOf(player, party), role: roleOf(player, party) };
}

function joining(role) {
    if (role === VIEWER) refuse('Only the guests of the party can do that.');
}

// The toast is the guests' to give: the host has no bonus to take while they raise their glasses to her.
const canTakeBonus = (share, role) => share.bonusUntil <= clock.now() && !share.bouquetSigned && !(role === HOST && share.program === TOAST);

/** The popularity booster of the dance: the perfume that the program card draws, and that she finds in her things. */
const DANCE_BOOSTER = findBooster(204);

/** What each step of the program gives: energy, a booster, experience, or a place among those who catch the bouquet.
 * The program card draws the energy's icon at the meal and the ceremony, and none at the cocktails, so these give
 * energy and the cocktails the experience that the popup names. */
export function bonusOf(program) {
    switch (program) {
        case COCKTAIL: return { type: '4', item: '40' };
        case MEAL: return { type: '5', item: '2', energy_type: '2' };
        case DANCE: return { type: '1', count: '2', item: { id: String(DANCE_BOOSTER.id), name: boosterName(DANCE_BOOSTER), thumb: thumbOf(DANCE_BOOSTER.id) } };
        case CEREMONY: return { type: '5', item: '3', energy_type: '1' };
        default: return null;
    }
}

function payBonus(player, bonus) {
    if (bonus.type === '5') reward(player, { [bonus.energy_type === '1' ? 'arena' : 'pageant']: Number(bonus.item) });
    // The experience that she is told of is hers, and so are the boosters shown.
    if (bonus.type === '4') gainExperience(player, Number(bonus.item));
    if (bonus.type === '1') stockOf(player, Number(bonus.item.id)).owned += Number(bonus.count);
}

export default {
    'party/main/data'(player, fields) {
        const { party, share, role } = running(player, fields);
        liveOn(player, party, share);
        const contest = contestStatusOf(party);
        return ok({
            lady_role: String(role),
            time_left: String(clock.until(party.end)),
            can_lady_vote: role !== HOST && role !== VIEWER && !share.voted ? 'True' : 'False',
            can_send_gift: role !== HOST && role !== VIEWER ? 'True' : 'False',
            next_gift_time: String(clock.until(player.partyGifts.nextAt[party.id] ?? 0)),
            room_image: roomImageOf(player, party),
            guests_count: guestCounts(party, share),
            hasAnotherBouquet: share.bouquetSigned ? 'True' : 'False',
            ...(contest ? {
                photo_contest_status: String(contest),
                photo_contest_time_remaining: String(contestTimeLeft(party)),
                photo_theme: party.contest.theme,
                ...(share.photo ? { lady_photo: share.photo } : {}),
                ...(contest === CONTEST_FINISHED ? { winners: winnersOf(player, party) } : {}),
            } : {}),
            socket_rooms: [roomOf(party)],
        });
    },

    'party/vote'(player, fields) {
        const { party, share, role } = running(player, fields);
        if (role === HOST) refuse('You cannot vote for your own party.');
        if (role === VIEWER) refuse('Only the guests vote for a party.');
        if (share.voted) refuse('You have voted for this party already.');
        share.voted = true;
        party.votes += 1;
        pushToParty(party, 'partyVote', { votes: String(party.votes) });
        return ok({ votes: String(party.votes), message: 'Thank you for your vote!' });
    },

    'party/photo/take'(player, fields) {
        const { role } = running(player, fields);
        if (role !== HOST) refuse('Only the host takes the party photo.');
    },

    // The chat: every message after the last that she has, and hers, which the room hears.

    'party/chat/getChatMessages'(player, fields) {
        const { party, share, role } = running(player, fields);
        joining(role);
        const last = fields.number('last_id', 0);
        return Object.fromEntries(
            share.chat.filter(({ id }) => id > last).map((message) => [`m${message.id}`, describeMessage(player, party, message)]),
        );
    },

    'party/chat/addMessage'(player, fields) {
        const { party, share, role } = running(player, fields);
        joining(role);
        const text = fields.text('message').trim();
        if (!text) refuse('Write something first.');
        const message = { id: share.nextChat++, ladyId: -1, message: text.slice(0, 200), at: clock.now() };
        share.chat.push(message);
        pushToParty(party, 'chat', { message: describeMessage(player, party, message) });
    },

    // The guests, fifty at a time

    'party/get/guests'(player, fields) {
        const { party, share } = running(player, fields);
        const offset = fields.number('offset', 0);
        return ok({
            count: { all: String(share.guests.length) },
            guests: share.guests.slice(offset, offset + GUESTS_PAGE).map((id, index) => describeGuest(player, party, id, offset + index)),
        });
    },

    'party/guests/kick'(player, fields) {
        const { party, share, role } = running(player, fields);
        if (role !== HOST) refuse('Only the host can ask a guest to leave.');
        const ladyId = fields.number('lady_id');
        if (ladyId === player.ladyId) refuse('You are the host of this party.');
        if (!share.guests.includes(ladyId)) refuse('She is not at your party.');
        share.guests = share.guests.filter((id) => id !== ladyId);
        pushToParty(party, 'guests', { guests: guestCounts(party, share) });
        return ok({ message: `${ladyById(ladyId)?.name ?? 'She'} has left the party.` });
    },

    // The program

    'party/get/schedule'(player, fields) {
        const { share, role } = running(player, fields);
        joining(role);
        const last = fields.number('last_id', 0);
        const lines = share.log.filter(({ id }) => id > last);
        return ok({
            program: String(share.program),
            program_can_take_bonus: canTakeBonus(share, role) ? 'True' : 'False',
            program_bonus_cooldown: String(clock.until(share.bonusUntil)),
            log_messages: Object.fromEntries(lines.map((line) => [String(line.id), describeLog(line)])),
        });
    },

    'party/bonus/take'(player, fields) {
        const { party, share, role } = running(player, fields);
        joining(role);
        if (share.program === TOAST) refuse('Say a few words for the couple instead.');
        if (!canTakeBonus(share, role)) refuse('The next bonus comes a little later.', { program_bonus_cooldown: String(clock.until(share.bonusUntil)) });
        if (share.program === BOUQUET) {
            if (role === HOST) refuse('The bride throws the bouquet.');
            share.bouquetSigned = true;
            return ok();
        }
        const bonus = bonusOf(share.program);
        payBonus(player, bonus);
        share.bonusUntil = clock.now() + BONUS_COOLDOWN;
        return ok({ bonus, program_bonus_cooldown: String(BONUS_COOLDOWN) });
    },

    'party/send/congrats'(player, fields) {
        const { party, share, role } = running(player, fields);
        joining(role);
        if (share.program !== TOAST) refuse('The toast is over.');
        if (role === HOST) refuse('Your guests raise their glasses to you.');
        const text = fields.text('message').trim();
        if (!text) refuse('Write a few words first.');
        const line = addLog(share, clock.now(), GUEST_TOAST, { lady_name: player.name, toast: text.slice(0, 140) });
        pushToParty(party, 'program', { log_messages: [{ date: clock.date(line.at), log_type: String(line.type), tag_values: line.message }] });
        if (share.toasted) return ok();
        share.toasted = true;
        share.bonusUntil = clock.now() + BONUS_COOLDOWN;
        reward(player, { emeralds: 5 });
        return ok({ bonus: { type: '3', item: '5' } });
    },

    // The photo contest's entry

    'party/photo/save'(player, fields) {
        const { party, share, role } = running(player, fields);
        if (role !== GUEST && role !== BRIDESMAID) refuse('Only the guests enter the contest.');
        if (contestStatusOf(party) !== APPLY) refuse('The contest takes no more photos.');
        const name = fields.text('image');
        found(player.gallery.photos.find((each) => photoFile(each) === name), 'photo');
        share.photo = { photo: name, url: `${storagePath(player.ladyId)}/photos/${name}` };
        return ok({ message: 'Your photo is in the contest. Good luck!' });
    },

    // The missions

    'party/get/quests'(player, fields) {
        const { party, share, role } = running(player, fields);
        joining(role);
        return ok({
            active_mission: describeActiveMission(player, party, share),
            completed_missions: share.missions.completed,
        });
    },

    'party/quests/take/reward'(player, fields) {
        const { share, role } = running(player, fields);
        joining(role);
        const id = fields.text('quest_id');
        const completed = share.missions.completed.find(({ quest_data_id }) => quest_data_id === id);
        if (completed) {
            share.missions.completed = share.missions.completed.filter((each) => each !== completed);
            payMission(player, completed.reward);
            return ok();
        }
        const active = share.missions.active;
        if (!active || active.quest_data_id !== id || active.score < active.required || !(active.participants[-1] > 0))
            refuse('This mission is not done yet.');
        if (active.claimed) refuse('You have taken this reward already.');
        active.claimed = true;
        payMission(player, ACTIVE_MISSION_REWARD);
    },
};
