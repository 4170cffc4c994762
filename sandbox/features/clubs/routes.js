import { charge, clock, DIAMONDS, EMERALDS, found, ok, refuse } from '#sandbox';
import { clubOfPlayer, clubs, MEMBER, PRESIDENT, VICE } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { clubRanking } from '#features/rankings/standings.js';
import {
    changesOf,
    chatLine,
    clubOf,
    dataAnswer,
    FOUNDED_ID,
    isOfficer,
    liveLog,
    memberRecord,
    membersNow,
    statsOf,
    wallDate,
} from './club.js';
import { BACKS, FRONTS } from './logos.js';
import { ofClub } from './player.js';
import { pushToClub } from './room.js';

export const PRICES = { tomato: 2, egg: 1, createCredits: 150, createEmeralds: 300, rename: 100, logo: 50 };

function ownClub(player) {
    const club = clubOfPlayer(player);
    if (!club) refuse('You are not in a club.');
    return club;
}

function officer(player) {
    const club = ownClub(player);
    if (!isOfficer(club.role)) refuse('Only the president and the vice presidents may do that.');
    return club;
}

function president(player) {
    const club = ownClub(player);
    if (club.role !== PRESIDENT) refuse('Only the president may do that.');
    return club;
}

function memberOf(player, clubId, ladyId) {
    return found(membersNow(player, clubId).find(({ lady }) => String(lady.id) === String(ladyId)), 'member');
}

/** Tells the club's room what changed, as the server does after every change. */
function announce(player, clubId, { members = false, log } = {}) {
    pushToClub(clubId, 'updateGuildStats', { stats: statsOf(player, clubId) });
    if (members) pushToClub(clubId, 'updateGuildMembersList', { members: membersNow(player, clubId).map((member) => memberRecord(member, player)) });
    if (log) {
        const id = String(player.clubs.nextId++);
        player.clubs.log.push({ id, clubId, time: clock.now(), message: log.text });
        pushToClub(clubId, 'updateGuildLogs', { log: liveLog(id, log.tag, log.values) });
    }
}

const searchRows = (player, text) =>
    clubRanking(player).filter((row) => row.name.toLowerCase().includes(htmlEncoded(text).toLowerCase()));

export default {
    'guilds/get/data'(player, fields) {
        const wanted = fields.has('guild_id') ? fields.number('guild_id') : clubOfPlayer(player)?.id;
        // A player without a club is answered with no club at all.
        if (!wanted || !clubOf(player, wanted)) return false;
        return dataAnswer(player, wanted);
    },

    'guilds/get/prices': () => ({
        tomato: { credits: String(PRICES.tomato) },
        egg: { emeralds: String(PRICES.egg) },
        create: [{ credits: String(PRICES.createCredits) }, { emeralds: String(PRICES.createEmeralds) }],
        change_name: { emeralds: String(PRICES.rename) },
        change_logo: { emeralds: String(PRICES.logo) },
    }),

    'guilds/get/log'(player) {
        const club = clubOfPlayer(player);
        if (!club) return [];
        return ofClub(player.clubs.log, club.id).map(({ id, time, message }) => ({ id: String(id), date: wallDate(time), message }));
    },

    'guilds/get/chat'(player, fields) {
        const club = ownClub(player);
        const after = fields.number('last_id', 0);
        const newer = ofClub(player.clubs.chat, club.id).filter(({ id }) => id > after);
        return Object.fromEntries(newer.map((line) => [`m${line.id}`, chatLine(line, player)]));
    },

    'guilds/write/chat/message'(player, fields) {
        const club = ownClub(player);
        const line = { id: player.clubs.nextId++, clubId: club.id, ladyId: player.ladyId, message: fields.text('message'), time: clock.now() };
        player.clubs.chat.push(line);
        pushToClub(club.id, 'updateChatMessages', { message: chatLine(line, player) });
    },

    'guilds/change/role'(player, fields) {
        const club = president(player);
        const role = fields.number('role');
        if (![PRESIDENT, VICE, MEMBER].includes(role)) refuse('There is no such role.');
        const { lady } = memberOf(player, club.id, fields.text('lady_id'));
        if (lady.isPlayer) refuse('You cannot change your own role.');
        const changes = changesOf(player, club.id);
        if (role === PRESIDENT) {
            for (const other of membersNow(player, club.id)) {
                if (!other.lady.isPlayer && other.role === PRESIDENT) changes.roles[other.lady.id] = VICE;
            }
            player.town.club.role = MEMBER;
        }
        changes.roles[lady.id] = role;
        announce(player, club.id, {
            members: true,
            log: { text: `${player.name} changed the role of ${lady.name}.`, tag: 'guild_log_message_8', values: { act_lady_name: player.name, target_lady_name: lady.name, role: `guilds_role_${role}` } },
        });
        return ok({ message: 'The role has been changed.' });
    },

    'guilds/kick/member'(player, fields) {
        const club = president(player);
        const { lady } = memberOf(player, club.id, fields.text('lady_id'));
        if (lady.isPlayer) refuse('You cannot expel yourself.');
        changesOf(player, club.id).left.push(lady.id);
        announce(player, club.id, {
            members: true,
            log: { text: `${lady.name} was expelled by ${player.name}.`, tag: 'guild_log_message_3', values: { target_lady_name: lady.name, act_lady_name: player.name } },
        });
        return ok({ message: `${lady.name} is no longer a member.` });
    },

    'guilds/leave'(player) {
        const club = ownClub(player);
        if (membersNow(player, club.id).length === 1) refuse('You are the only member: delete the club instead.');
        if (club.role === PRESIDENT) refuse('Hand the presidency over before you leave.');
        player.town.club = null;
        return ok({ message: 'You have left the club.' });
    },

    'guilds/delete'(player) {
        const club = ownClub(player);
        if (membersNow(player, club.id).length > 1) refuse('Only a club without other members can be deleted.');
        if (club.id === FOUNDED_ID) player.clubs.founded = null;
        player.town.club = null;
        return ok({ message: 'The club has been deleted.' });
    },

    'guilds/invite'(player, fields) {
        president(player);
        const ladyId = fields.text('ladyId');
        if (String(player.ladyId) === ladyId) refuse('You are already a member.');
        fields.text('message');
        return ok({ message: 'Your invitation has been sent.' });
    },

    'guilds/change/description'(player, fields) {
        const club = officer(player);
        changesOf(player, club.id).about = fields.text('description').trim();
        announce(player, club.id);
        return ok({ message: 'The description has been changed.' });
    },

    'guilds/change/name'(player, fields) {
        const club = officer(player);
        const name = fields.text('name').trim();
        if (name.length < 3) refuse('The name is too short.');
        if (clubs().some((each) => each.name === name && each.id !== club.id)) refuse('A club of that name exists already.');
        const old = clubOf(player, club.id).name;
        changesOf(player, club.id).name = name;
        if (club.id === FOUNDED_ID) player.town.club.name = name;
        announce(player, club.id, {
            log: { text: `${player.name} renamed the club.`, tag: 'guild_log_message_14', values: { act_lady_name: player.name, club_name_old: htmlEncoded(old), club_name_new: htmlEncoded(name) } },
        });
        return ok({ message: 'The club has a new name.' });
    },

    'guilds/get/logos': () => ({
        1: BACKS.map((back) => ({ ...back, num: String(back.num), colors: back.colors.map(String) })),
        2: FRONTS.map((front) => ({ ...front, num: String(front.num), colors: front.colors.map(String) })),
    }),

    'guilds/change/logo'(player, fields) {
        const club = officer(player);
        const big = found(BACKS.find(({ id }) => id === fields.text('big_id')), 'background');
        const small = found(FRONTS.find(({ id }) => id === fields.text('small_id')), 'emblem');
        const bigColor = fields.number('big_color');
        const smallColor = fields.number('small_color');
        if (!big.colors.includes(bigColor) || !small.colors.includes(smallColor)) refuse('There is no such colour.');
        changesOf(player, club.id).logo = {
            big: { name: big.name, num: big.num, color: bigColor },
            small: { name: small.name, num: small.num, color: smallColor, left: 15, top: 15 },
        };
        announce(player, club.id);
        return ok({ message: 'The club has a new logo.' });
    },

    'guilds/create'(player, fields) {
        if (clubOfPlayer(player)) refuse('You are already in a club.');
        const name = fields.text('name').trim();
        if (name.length < 3) refuse('The name is too short.');
        if (clubs().some((club) => club.name.toLowerCase() === name.toLowerCase())) refuse('A club of that name exists already.');
        const currency = fields.text('price');
        if (currency === 'credits') charge(player, PRICES.createCredits, DIAMONDS);
        else if (currency === 'emeralds') charge(player, PRICES.createEmeralds, EMERALDS);
        else refuse('There is no such price.');
        player.clubs.founded = {
            id: FOUNDED_ID,
            name,
            level: 1,
            prestige: 0,
            createdAt: clock.now(),
            about: fields.text('description', ' ').trim() || null,
            logo: { big: { name: 'back', num: 1, color: 1 }, small: { name: 'front', num: 1, color: 1, left: 32, top: 30 } },
        };
        delete player.clubs.changes[FOUNDED_ID];
        // A club founded anew starts with an empty log and board, whatever a deleted one of hers left.
        player.clubs.log = player.clubs.log.filter(({ clubId }) => clubId !== FOUNDED_ID);
        player.clubs.chat = player.clubs.chat.filter(({ clubId }) => clubId !== FOUNDED_ID);
        player.town.club = { id: FOUNDED_ID, role: PRESIDENT, name };
        return ok({ message: 'Your club has been founded.' });
    },

    'guilds/search/by/guildname': (player, fields) => searchRows(player, fields.text('name')),
};

