// A duel of the arena: the server picks an opponent of the town near her level and decides three rounds of three
// stats each. The client only plays it back.

import { address, clock, random } from '#sandbox';
import { findBooster } from '#features/boosters/catalogue.js';
import { CARS } from '#features/cars/garage.js';
import { clubById, cast, lookOf, pictureOf } from '#features/town/cast.js';
import { duelistRecord } from '#features/town/duelists.js';
import { popularityOf } from '#features/town/standing.js';
import { flatPath } from '#art/figures/index.js';
import { imageUrls } from '#features/avatar/catalogue.js';
import { playerData } from '#features/player/stats.js';
import { STATS, totalOf, totalsOf } from '#features/popularity/stats.js';
import { isLedToLevelThree, isSpendingFirstEnergy } from '#features/tutorial/arena.quests.js';
import { KEYS_REWARD } from '#features/seasons/quests.js';

const ROUNDS = 3;
const STATS_A_ROUND = 3;

const sign = (value) => Math.sign(value);

/** The stats boosted now, one entry for each booster that runs. */
export const activeBoosters = (player) =>
    Object.entries(player.boosters)
        .filter(([, { until }]) => until > clock.now())
        .map(([id]) => findBooster(Number(id))?.stat)
        .filter(Boolean);

/** Her stats as a duel counts them: what she trained and holds, raised by each booster that runs. */
export function boostedTotalsOf(player) {
    const totals = totalsOf(player);
    const base = { ...totals };
    for (const [id, { until }] of Object.entries(player.boosters)) {
        const booster = until > clock.now() && findBooster(Number(id));
        if (!booster) continue;
        totals[booster.stat] += booster.isPercentage ? Math.round((base[booster.stat] * booster.value) / 100) : booster.value;
    }
    return totals;
}

export function activeCar(player) {
    const { carId, endsAt } = player.carBoost ?? {};
    return endsAt > clock.now() ? CARS[carId] : null;
}

/** An opponent within a few levels of hers, one she has not met in her last duels where the town allows. */
function pickOpponent(player) {
    const near = cast().filter(({ level }) => Math.abs(level - player.level) <= 8);
    const fresh = (near.length ? near : cast()).filter(({ id }) => !player.arena.met.includes(id));
    const lady = random.pick(fresh.length ? fresh : near);
    player.arena.met = [lady.id, ...player.arena.met].slice(0, 5);
    return lady;
}

function playRounds(attacker, victim) {
    const order = random.shuffled(STATS);
    return Array.from({ length: ROUNDS }, (_, index) => {
        const stats = Array.from({ length: STATS_A_ROUND }, (_, i) => order[(index * 2 + i) % order.length]);
        const duels = stats.map((stat) => ({ stat, statName: stat, attacker: attacker[stat], victim: victim[stat] }));
        const result = sign(duels.reduce((sum, { attacker: a, victim: v }) => sum + sign(a - v), 0));
        return { round: index + 1, result, stats: duels };
    });
}

function rewardsOf(player, won) {
    const emeralds = won > 0 && (player.arena.emeraldWins || random.chance(0.35)) ? 1 : 0;
    // Dust that passes a full bar is kept: each bar filled turns into an emerald and the rest starts the next one.
    const dust = won > 0 && !emeralds ? random.int(1, 3) : 0;
    return {
        exp: won > 0 ? 24 : won === 0 ? 14 : 8,
        emeralds,
        emerald_dust: dust,
        battlepass_keys: won > 0 ? KEYS_REWARD.arenaWon : 1,
        ...(player.arena.event && {
            gifts_currency: { amount: won > 0 ? 3 : 1, event_id: '12', tooltip: { title: 'Hearts of the Valentine Ball' } },
        }),
    };
}

/** The whole answer of a challenge, after which the caller spends her energy and pays. */
export function challenge(player) {
    const lady = pickOpponent(player);
    const mine = boostedTotalsOf(player);
    const hers = Object.fromEntries(Object.entries(popularityOf(lady)).map(([stat, value]) => [stat, Number(value)]));
    // A newcomer's first duel is won, so that the arena welcomes her with its rewards; and so are those that the first
    // play has her fight to level 3, which her energy would not bring her to otherwise.
    if (player.arena.duels === 0 || isLedToLevelThree(player)) for (const stat of STATS) hers[stat] = Math.min(hers[stat], Math.max(0, mine[stat] - 1));
    // The duels that spend the rest of her first energy are close ones, against ladies of about her strength: a newcomer
    // wins more of them than she loses, where the town's stronger ladies would beat her in every one.
    else if (isSpendingFirstEnergy(player)) for (const stat of STATS) hers[stat] = Math.max(0, mine[stat] + random.int(-4, 2));
    const rounds = playRounds(mine, hers);
    const won = sign(rounds.reduce((sum, { result }) => sum + result, 0));
    const victimImage = pictureOf(lady);
    return {
        lady,
        won,
        answer: {
            attacker_info: duelistRecord({
                id: player.ladyId,
                playerId: player.id,
                name: player.name,
                level: player.level,
                avatar: playerData(player).avatar,
                club: player.town.club && clubById(player.town.club.id),
            }),
            victim_info: duelistRecord({
                id: lady.id,
                playerId: lady.playerId,
                name: lady.name,
                level: lady.level,
                avatar: address.picture(flatPath(lookOf(lady), 'head')),
                club: clubById(lady.club),
            }),
            attacker_name: player.name,
            attacker_lady_id: String(player.ladyId),
            attacker_player_id: String(player.id),
            attacker_image: imageUrls(player).lady_image_url,
            victim_name: lady.name,
            victim_lady_id: String(lady.id),
            victim_player_id: String(lady.playerId),
            victim_image: victimImage,
            reward: rewardsOf(player, won),
            rounds,
            won,
            attacker_has_boosters: activeBoosters(player).length > 0,
            victim_has_boosters: lady.id % 3 === 0,
            attacker_has_car_boosters: Boolean(activeCar(player)),
            victim_has_car_boosters: lady.cars.length > 0 && lady.id % 2 === 0,
        },
    };
}

export { totalOf };
