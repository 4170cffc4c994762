// The experience ranking: every lady within her tier of levels. Tiers take the ids of the arena's leagues, so that
// each wears its league's crown and colour; the newbies' tier is 11.

import { playerData } from '#features/player/stats.js';
import { cast, clubById, pictureOf } from '#features/town/cast.js';
import { clubKeys } from '#features/town/profiles.js';
import { address } from '#sandbox';
import { crowd } from './crowd.js';
import { LADIES_PER_PAGE, pageOf, pagesOf } from './standings.js';

const NAMES = ['Bronze', 'Silver', 'Gold', 'Platinum', 'Amethyst', 'Sapphire', 'Ruby', 'Emerald', 'Diamond'];

export const TIERS = [
    { id: '11', nameTranslated: 'Newbie Tier', minLevel: '1', maxLevel: '4' },
    ...NAMES.map((name, index) => ({
        id: String(2 + index),
        nameTranslated: `${name} Tier`,
        minLevel: String(5 + index * 6),
        maxLevel: index === NAMES.length - 1 ? '0' : String(10 + index * 6),
    })),
];

const inTier = (tier, level) =>
    level >= Number(tier.minLevel) && (Number(tier.maxLevel) < 1 || level <= Number(tier.maxLevel));

export const tierOf = (level) => TIERS.find((tier) => inTier(tier, level)) ?? TIERS[0];

/** Her experience: what her level took, and a little more. */
const experienceOf = (lady) => lady.level * 1000 + ((lady.id * 37) % 997);

function clubOf(lady) {
    const club = lady.club && clubById(lady.club);
    if (!club) return { guildId: '' };
    const { guild_id, guild_name, guild_logo } = clubKeys(club);
    return { guildId: guild_id, guildName: guild_name, guildLogoData: guild_logo };
}

function rowsOf(player, tier) {
    const ladies = [...cast(), ...crowd(player)].filter((lady) => inTier(tier, lady.level));
    const everyone = ladies.map((lady) => ({ lady, experience: experienceOf(lady) }));
    if (inTier(tier, player.level)) everyone.push({ player: true, experience: player.experience });
    everyone.sort((a, b) => b.experience - a.experience || (a.lady?.id ?? 0) - (b.lady?.id ?? 0));
    return everyone.map(({ lady, experience }, index) => {
        const common = { position: String(index + 1), experience: String(experience) };
        if (!lady)
            return {
                ladyId: String(player.ladyId),
                name: player.name,
                level: String(player.level),
                avatarUrl: playerData(player).avatar,
                ...clubOf({ club: player.town.club?.id }),
                ...common,
            };
        return {
            ladyId: String(lady.id),
            name: lady.name,
            level: String(lady.level),
            avatarUrl: address.picture(pictureOf(lady, 'head')),
            ...clubOf(lady),
            ...common,
        };
    });
}

/** The first answer of a tier (her own when none is asked for), or a page of it. There is no "status". */
export function experienceAnswer(player, tierId, page) {
    const own = tierOf(player.level);
    const tier = TIERS.find(({ id }) => id === tierId) ?? own;
    const rows = rowsOf(player, tier);
    if (page !== null) return { ranking: pageOf(rows, page, LADIES_PER_PAGE) };
    return {
        tiersData: Object.fromEntries(TIERS.map((each, index) => [`t${index}`, each])),
        ladyTierData: { id: own.id },
        ladyRankingStats: rows.find((row) => row.ladyId === String(player.ladyId)) ?? false,
        ranking: pageOf(rows, 1, LADIES_PER_PAGE),
        totalPagesCount: String(pagesOf(rows, LADIES_PER_PAGE)),
        participantsPerPage: String(LADIES_PER_PAGE),
        activeTier: tier.id,
    };
}
