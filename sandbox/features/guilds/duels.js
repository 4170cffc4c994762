// The club's finished duels, worked out from the cast so that every replay is the same.

import { clock, DAY, HOUR } from '#sandbox';
import { clubById, ladiesOfClub } from '#features/town/cast.js';
import { clubSummary, ownClubId } from './works.js';

const STATS = ['style', 'creativity', 'devotion', 'beauty', 'generosity', 'loyalty'];

// Which club each finished duel was against, whether the player's club attacked, and how long ago it was.
const FINISHED = {
    'finished-1': { opponent: 2, attacked: true, ago: DAY, trophy: 3 },
    'finished-2': { opponent: 2, attacked: false, ago: 0, trophy: null },
};

const statOf = (lady, i) => 8 + ((lady.id * (i + 7) + lady.level * 3) % 28);

function fighters(player, clubId, count) {
    const ladies = ladiesOfClub(clubId).slice(0, count);
    if (clubId === ownClubId(player)) ladies.push({ id: player.ladyId, name: player.name, level: player.level });
    return ladies.slice(0, count);
}

const memberTable = (ladies) =>
    Object.fromEntries(ladies.map((lady) => [String(lady.id), { name: lady.name, tooltip: `Lvl ${lady.level}` }]));

/** One round: two throws each way, then the clash that takes what both still hold of each stat. */
function round(number, attacker, defender, aStats, dStats) {
    const events = [];
    const throwAt = (who, type, stats, offset) => {
        const stat = STATS[(number + offset) % 6];
        const hit = Math.min(stats[stat], 3 + ((number + offset) % 4));
        stats[stat] -= hit;
        events.push({ t: type, who, c: { [stat]: -hit } });
    };
    throwAt('d', 'tomato', dStats, 0);
    throwAt('a', 'egg', aStats, 2);
    throwAt('d', 'egg', dStats, 4);
    throwAt('a', 'tomato', aStats, 1);
    const clash = {};
    let aStars = 0;
    let dStars = 0;
    for (const stat of STATS) {
        const loss = Math.min(aStats[stat], dStats[stat]);
        clash[stat] = -loss;
        aStats[stat] -= loss;
        dStats[stat] -= loss;
        if (aStats[stat] >= 1) aStars += 1;
        else if (dStats[stat] > 0) dStars += 1;
    }
    events.push({ t: 'clash', who: 'ad', c: clash });
    const winner = aStars > dStars ? '1' : dStars > aStars ? '2' : '0';
    return { winner, record: { a: String(attacker.id), d: String(defender.id), winner, round: number, events } };
}

function fight(attackers, defenders) {
    const rounds = [];
    let [ai, di] = [0, 0];
    let aStats = null;
    let dStats = null;
    const fresh = (lady) => Object.fromEntries(STATS.map((stat, i) => [stat, statOf(lady, i)]));
    while (ai < attackers.length && di < defenders.length) {
        aStats ??= fresh(attackers[ai]);
        dStats ??= fresh(defenders[di]);
        const shown = Object.fromEntries(STATS.map((stat) => [stat, { a: aStats[stat], d: dStats[stat] }]));
        const { winner, record } = round(rounds.length + 1, attackers[ai], defenders[di], aStats, dStats);
        rounds.push({ a: record.a, d: record.d, winner, round: record.round, s: shown, c: record.events });
        if (winner !== '1') [ai, aStats] = [ai + 1, null];
        if (winner !== '2') [di, dStats] = [di + 1, null];
    }
    return { rounds, winner: ai < attackers.length ? 1 : 2 };
}

const clubSide = (player, club) => {
    const { id, name, logo } = clubSummary(player, club);
    return { id, name, logo };
};

/** A finished duel's record, as the last-duel answer and the room's "completedDuel" carry it. */
export function duelRecord(player, duelId) {
    const duel = FINISHED[duelId];
    if (!duel) return null;
    // A club that she founded has no duels of the town's: the duel stays Velvet Rose's, whose room hears of it.
    const own = clubById(ownClubId(player)) ?? clubById(1);
    const other = clubById(duel.opponent);
    const [attackerClub, defenderClub] = duel.attacked ? [own, other] : [other, own];
    const attackers = fighters(player, attackerClub.id, 4);
    const defenders = fighters(player, defenderClub.id, 3);
    const { rounds, winner } = fight(attackers, defenders);
    const prestige = 40 + rounds.length * 6;
    const time = clock.now() - duel.ago - 2 * HOUR;
    return {
        id: duelId,
        date: clock.date(time).slice(0, 10),
        hour: 15,
        attacker: clubSide(player, attackerClub),
        defender: clubSide(player, defenderClub),
        status: winner,
        data: {
            pca: winner === 1 ? String(prestige) : `-${prestige}`,
            pcd: winner === 2 ? String(prestige) : `-${prestige}`,
            ...(duel.trophy ? { trophy: { trophies_id: String(duel.trophy) } } : { trophy: false }),
            attackers: memberTable(attackers),
            defenders: memberTable(defenders),
            rounds,
        },
    };
}
