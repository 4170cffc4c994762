import { clubOfPlayer, clubs } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { ok, refuse } from '#sandbox';
import {
    CLUBS_PER_PAGE,
    isInLeague,
    clubRanking,
    LADIES_PER_PAGE,
    leagueRanking,
    leaguesOf,
    ownLeagueId,
    pageOf,
    pagesOf,
    PODIUM_REWARDS,
    podiumRanking,
    seasonLeft,
} from './standings.js';
import { experienceAnswer } from './tiers.js';

const ownOf = (player, rows) => rows.find((row) => row.lady_id === String(player.ladyId));

function leagueKey(fields) {
    const key = fields.text('leagueType');
    if (key !== '1' && key !== '2') refuse('There is no such league.');
    return key;
}

/** A league's rows; she is among them only once she has taken part. */
function leagueRows(player, key, previous = false) {
    const rows = leagueRanking(player, key, previous);
    if (isInLeague(player, key)) return rows;
    const own = ownOf(player, rows);
    return rows.filter((row) => row !== own).map((row, index) => ({ ...row, rank: String(index + 1) }));
}

function leagueData(player, key, previous) {
    const rows = leagueRanking(player, key, previous);
    const inLeague = isInLeague(player, key);
    const shown = leagueRows(player, key, previous);
    return ok({
        isInLeague: inLeague,
        isLeagueEmpty: false,
        allRewardGroupsData: leaguesOf(key),
        activeTimeLeft: String(seasonLeft()),
        ladyLeagueRewardGroupId: String(ownLeagueId(key, player.level)),
        totalRankingPagesNum: String(pagesOf(shown, LADIES_PER_PAGE)),
        numLadiesPerPage: String(LADIES_PER_PAGE),
        topLadies: shown.slice(0, 3),
        ladiesOnPage: pageOf(shown, 1, LADIES_PER_PAGE),
        ladyRankingStat: inLeague ? ownOf(player, rows) : false,
    });
}

function podiumData(player, previous) {
    const rows = podiumRanking(player, previous);
    return ok({
        podium_name_translated: previous ? "Last Week's Podium" : 'Weekly Podium',
        podium_time_left: String(seasonLeft()),
        total_pages_number: String(pagesOf(rows, LADIES_PER_PAGE)),
        num_ladies_per_page: String(LADIES_PER_PAGE),
        lady_ranking_stats: ownOf(player, rows),
        rewards_data: PODIUM_REWARDS,
        top_ladies: rows.slice(0, 3),
        ranking: pageOf(rows, 1, LADIES_PER_PAGE),
    });
}

function ownClub(player, rows) {
    const club = clubOfPlayer(player);
    return club ? rows.find((row) => row.id === String(club.id)) : undefined;
}

export default {
    'contest/league/get/lady/data': (player, fields) =>
        leagueData(player, leagueKey(fields), fields.text('isPreviousLeague', '0') === '1'),

    'contest/league/get/ranking/next'(player, fields) {
        const rows = leagueRows(player, leagueKey(fields));
        return ok({ ladiesOnPage: pageOf(rows, fields.number('page'), LADIES_PER_PAGE) });
    },

    'contest/podium/get/data': (player, fields) => podiumData(player, fields.text('isPrevious', '0') === '1'),

    'contest/podium/get/ranking/next': (player, fields) =>
        ok({
            rankingCurrentPodium: pageOf(
                podiumRanking(player, fields.text('isPrevious', '0') === '1'),
                fields.number('page'),
                LADIES_PER_PAGE,
            ),
        }),

    'ranking/clubs/get/data'(player) {
        const rows = clubRanking(player);
        const own = ownClub(player, rows);
        return ok({
            totalRankingPages: String(pagesOf(rows, CLUBS_PER_PAGE)),
            totalClubsCount: rows.length,
            clubsPerPage: String(CLUBS_PER_PAGE),
            ladyClubRankingStat: own ?? false,
            guild_members_count: own ? own.count_members : 0,
            total_guild_members_count: own ? own.max_members : 0,
            ranking: pageOf(rows, 1, CLUBS_PER_PAGE),
        });
    },

    'ranking/clubs/get/ranking/next': (player, fields) =>
        ok({ ranking: pageOf(clubRanking(player), fields.number('page'), CLUBS_PER_PAGE) }),

    'ranking/players/get/data': (player, fields) =>
        experienceAnswer(player, fields.text('tierId', ''), fields.has('page') ? fields.number('page') : null),

    'guilds/send/application/by/name'(player, fields) {
        const name = fields.text('guild_name');
        // The rankings send the name as the server stores it, the club hub as it reads.
        const club = clubs().find((each) => htmlEncoded(each.name) === name || each.name === name);
        if (!club) refuse('There is no club of that name.');
        if (clubOfPlayer(player)) refuse('You are already in a club.');
        if (player.rankings.applied.includes(club.id)) refuse(`You have already applied to ${club.name}.`);
        player.rankings.applied.push(club.id);
        return ok({ message: `Your application to ${club.name} has been sent.` });
    },

    /** The podiums' winners by contest, which no screen shows yet. */
    'podium/get/winners'(player) {
        const winners = (previous) => podiumRanking(player, previous).slice(0, 1)[0];
        const describe = (row, position) => ({
            position: String(position),
            votes: String(Number(row.rating) * 3),
            rating: row.rating,
            lady_id: row.lady_id,
            player_id: String(Number(row.lady_id) - 1000),
            lady_name: row.name,
            exp: String(Number(row.level) * 1000),
            level: row.level,
        });
        return { weekly: describe(winners(false), 1), monthly: describe(winners(true), 1) };
    },
};
