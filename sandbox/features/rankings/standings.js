// Who stands where in the rankings: the town's ladies and the player, ordered by what each ranking counts. All of it
// is derived from the cast and the player, so that a page asked for twice is the same page.

import { flatPath } from '#art/figures/index.js';
import { clubKeys } from '#features/town/profiles.js';
import { address, clock, DAY } from '#sandbox';
import { playerData } from '#features/player/stats.js';
import { cast, clubById, clubOfPlayer, clubs, pictureOf } from '#features/town/cast.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { contestResults, podiumOf } from '#features/town/standing.js';
import { crowd } from './crowd.js';

export const LADIES_PER_PAGE = 10;
export const CLUBS_PER_PAGE = 10;
const SEASON = 7 * DAY;

/** The seconds left of the week's season, and none once it is over. */
export const seasonLeft = () => SEASON - (clock.now() % SEASON);

const LEAGUE_NAMES = ['Bronze', 'Silver', 'Gold', 'Platinum', 'Amethyst', 'Sapphire', 'Ruby', 'Emerald', 'Diamond'];
const FIRST = { 1: 2, 2: 12 };
const NEWBIE = 11;

/** The leagues of the arena (key 1) or the pageant (key 2), the newbies' first, with the ranks that each pays. */
export function leaguesOf(key) {
    const newbie = {
        id: String(NEWBIE),
        nameTranslated: 'Newbie League',
        minLevelRequired: '1',
        maxLevelRequired: '4',
        rewardRanks: [{ minRank: '1', maxRank: '10', rewards: [{ type: 'dollars', amount: '1000' }] }],
    };
    const others = LEAGUE_NAMES.map((name, index) => {
        const scale = index + 1;
        return {
            id: String(FIRST[key] + index),
            nameTranslated: `${name} League`,
            minLevelRequired: String(5 + index * 6),
            maxLevelRequired: index === LEAGUE_NAMES.length - 1 ? '0' : String(10 + index * 6),
            rewardRanks: [
                { minRank: '1', maxRank: '1', rewards: [{ type: 'credits', amount: String(20 * scale) }] },
                { minRank: '2', maxRank: '2', rewards: [{ type: 'emeralds', amount: String(15 * scale) }] },
                { minRank: '3', maxRank: '3', rewards: [{ type: 'emeralds', amount: String(10 * scale) }] },
                {
                    minRank: '4',
                    maxRank: '10',
                    rewards: [
                        { type: 'dollars', amount: String(2000 * scale) },
                        { type: 'emeralds', amount: '5' },
                    ],
                },
                { minRank: '11', maxRank: '50', rewards: [{ type: 'dollars', amount: String(800 * scale) }] },
                { minRank: '51', maxRank: '500', rewards: [{ type: 'energy', amount: '5' }] },
            ],
        };
    });
    return [newbie, ...others];
}

/** The league of the player's level in a ranking. */
export function ownLeagueId(key, level) {
    if (level < 5) return NEWBIE;
    return FIRST[key] + Math.min(LEAGUE_NAMES.length - 1, Math.floor((level - 5) / 6));
}

function clubOfLady(lady) {
    const club = lady.club && clubById(lady.club);
    if (!club) return { guild_id: '' };
    const { guild_id, guild_name, guild_logo } = clubKeys(club);
    return { guild_id, guild_name, guild_logo };
}

/** A lady of the cast or the crowd as a row of the leagues and the podium. */
const ladyRow = (lady, extra) => ({
    lady_id: String(lady.id),
    name: lady.name,
    level: String(lady.level),
    avatar: address.picture(pictureOf(lady, 'head')),
    lady_img: address.picture(pictureOf(lady, 'full')),
    ...clubOfLady(lady),
    ...extra,
});

/** The player as a row; the client puts her own name, level and club over it. */
const playerRow = (player, extra) => ({
    lady_id: String(player.ladyId),
    name: player.name,
    level: String(player.level),
    avatar: playerData(player).avatar,
    lady_img: address.picture(flatPath(player.lady, 'full')),
    ...clubOfLady({ club: clubOfPlayer(player)?.id }),
    ...extra,
});

/** Everyone who takes part, with the number that ranks them, best first. */
function standing(player, score, ownScore) {
    const everyone = [...cast(), ...crowd(player)].map((lady) => ({ lady, score: score(lady) }));
    everyone.push({ player: true, score: ownScore });
    return everyone.sort((a, b) => b.score - a.score || (a.lady?.id ?? 0) - (b.lady?.id ?? 0));
}

/** Her wins of the season: those before the sandbox began, and each duel that she has won in the arena since. */
const seasonWins = (player, key) => player.rankings.wins[key] + (key === '1' ? (player.arena?.won ?? 0) : 0);

/** She is in a league once she has won there. */
export const isInLeague = (player, key) => player.rankings.inLeague[key] || (key === '1' && player.arena?.won > 0);

const arenaWins = (lady) => Number(contestResults(lady).arena_duels_won);
const pageantWins = (lady) => Number(contestResults(lady).beauty_pageant_duels_won);

/** A league's ranking as rows; `previous` is last season's, which ended otherwise. */
export function leagueRanking(player, key, previous = false) {
    const wins = key === '1' ? arenaWins : pageantWins;
    const score = previous ? (lady) => (wins(lady) * 7 + lady.id) % 401 : wins;
    const own = seasonWins(player, key) + (previous ? -40 : 0);
    return standing(player, score, own).map((entry, index) => {
        const extra = { rank: String(index + 1), duels_won: String(entry.score) };
        return entry.player ? playerRow(player, extra) : ladyRow(entry.lady, extra);
    });
}

/** The podium's ranking by rating; last week's had other winners. */
export function podiumRanking(player, previous = false) {
    const rating = (lady) => Number(podiumOf(lady).rating) + (previous ? (lady.id * 13) % 300 : 0);
    const own = player.rankings.rating - (previous ? 500 : 0);
    return standing(player, rating, own).map((entry, index) => {
        const extra = { rank: String(index + 1), rating: String(entry.score) };
        return entry.player ? playerRow(player, extra) : ladyRow(entry.lady, extra);
    });
}

export const PODIUM_REWARDS = [
    { minRank: '1', maxRank: '1', rewards: [{ type: 'credits', amount: '100' }, { type: 'emeralds', amount: '50' }] },
    { minRank: '2', maxRank: '2', rewards: [{ type: 'credits', amount: '60' }, { type: 'dollars', amount: '8000' }] },
    { minRank: '3', maxRank: '3', rewards: [{ type: 'emeralds', amount: '30' }, { type: 'dollars', amount: '5000' }] },
    { minRank: '4', maxRank: '10', rewards: [{ type: 'dollars', amount: '2000' }] },
];

/** The clubs by prestige, with the player's club counting her among its members. */
export function clubRanking(player) {
    return [...clubs()]
        .sort((a, b) => b.prestige - a.prestige || a.id - b.id)
        .map((club, index) => ({
            id: String(club.id),
            name: htmlEncoded(club.name),
            level: String(club.level),
            count_members: String(membersOf(player, club)),
            max_members: String(capacityOf(club)),
            position: String(index + 1),
            num: String(index + 1),
            prestige: String(club.prestige),
            logo: clubKeys(club).guild_logo,
        }));
}

export const capacityOf = (club) => 10 + club.level;
export const membersOf = (player, club) =>
    cast().filter((lady) => lady.club === club.id).length + (player.town.club?.id === club.id ? 1 : 0);

/** A page of rows, from 1. */
export const pageOf = (rows, page, perPage) => rows.slice((page - 1) * perPage, page * perPage);
export const pagesOf = (rows, perPage) => Math.ceil(rows.length / perPage);
