import { clock, HOUR, ok, refuse } from '#sandbox';
import { clubById, clubs, membersOfClub } from '#features/town/cast.js';
import { clubOf } from '#features/clubs/club.js';
import { duelRecord } from './duels.js';
import { chargeTreasury, clubSummary, mustLead, ownClubId, pushToClub, sinceOf, worksOf } from './works.js';

// The hours a club may be challenged for; one club of the town takes no challenges at all.
const HOURS = [5, 9, 15, 21];
const NO_HOURS = 12;

const priceOf = (club) => 5000 + club.level * 500;

function found(player, club) {
    const summary = clubSummary(player, club);
    return ok({
        guild: summary,
        duel_price_dollars: priceOf(club),
        duel_hours: club.id === NO_HOURS ? {} : HOURS,
    });
}

const others = (player) => clubs().filter((club) => club.id !== ownClubId(player));

/** The duel state of the club data answer and of the room's "guildDuel". */
export function duelState(player) {
    const works = player.clubWorks;
    if (!works) return {};
    const state = {};
    const attack = works.attack;
    const attackLeft = attack ? clock.until(sinceOf(works) + attack.at) : 0;
    if (attackLeft > 0) {
        state.attack = {
            id: attack.id,
            time_to_duel: attackLeft,
            defender: clubSummary(player, clubById(attack.defender)),
            data: { attackers: attack.attackers.map(String) },
        };
    }
    const defence = works.defence;
    const defenceLeft = defence ? clock.until(sinceOf(works) + defence.at) : 0;
    if (defenceLeft > 0)
        state.defence = { time_to_duel: defenceLeft, attacker: clubSummary(player, clubById(defence.attacker)) };
    return state;
}

export default {
    'guilds/get/last/duel'(player, fields) {
        const works = worksOf(player);
        // A club that she founded herself has fought no duel yet.
        if (fields.text('guild_id') !== String(ownClubId(player)) || !clubById(ownClubId(player))) return { status: '0' };
        const duelId = fields.text('duel_id', works.duels.at(-1));
        const duel = works.duels.includes(duelId) && duelRecord(player, duelId);
        return duel ? ok({ duel }) : { status: '0' };
    },

    'guilds/search/by/name'(player, fields) {
        const text = fields.text('name').toLowerCase();
        const club = others(player).find(({ name }) => name.toLowerCase().includes(text));
        if (!club) refuse('No club goes by that name.');
        return found(player, club);
    },

    'guilds/search/by/prestige'(player, fields) {
        const own = clubOf(player, ownClubId(player) ?? 1) ?? clubById(1);
        const type = fields.text('type');
        const choose = {
            weaker: (club) => club.prestige < own.prestige,
            equal: (club) => Math.abs(club.prestige - own.prestige) < 30000,
            stronger: (club) => club.prestige > own.prestige,
        }[type];
        if (!choose) refuse('That is not a kind of search.');
        const club = others(player).find(choose);
        if (!club) refuse('No club of that kind takes a challenge now.');
        return found(player, club);
    },

    'guilds/challenge'(player, fields) {
        mustLead(player);
        const works = worksOf(player);
        if (works.attack && clock.until(sinceOf(works) + works.attack.at) > 0)
            refuse('Your club has already announced a duel.');
        const club = clubById(fields.text('guild_id'));
        if (!club || club.id === ownClubId(player)) refuse('That club cannot be challenged.');
        const hour = fields.number('hour');
        if (club.id === NO_HOURS || !HOURS.includes(hour)) refuse('That hour is not free.');
        chargeTreasury(works, { dollars: priceOf(club) });
        const now = clock.now() - sinceOf(works);
        works.duelSerial += 1;
        works.attack = { id: String(works.duelSerial), defender: club.id, at: now + 3 * HOUR, attackers: [] };
        pushToClub(player, 'guildDuel', duelState(player));
    },

    'guilds/join/duel'(player, fields) {
        const works = worksOf(player);
        const attack = works.attack;
        if (!attack || attack.id !== fields.text('duel_id') || !duelState(player).attack)
            refuse('This duel has already been fought.');
        if (attack.attackers.includes(player.ladyId)) refuse('You already take part in this duel.');
        const members = membersOfClub(player, ownClubId(player));
        if (!members.some(({ lady }) => lady.isPlayer)) refuse('You are not a member of this club.');
        attack.attackers.push(player.ladyId);
    },
};
