import { playerData } from '#features/player/stats.js';
import { reward } from '#features/player/rewards.js';
import { advanceQuest } from '#features/seasons/quests.js';
import { ok, random } from '#sandbox';

/** The prize of each of the twelve sectors, clockwise from the top, as the client's wheel shows them; some open with
 * the day streak. */
const SECTORS = [
    { type: 'dollars', amount: 300, unlockDay: 0 },
    { type: 'gift', subType: 'diamonds', amount: 2, unlockDay: 0 },
    { type: 'energy', amount: 3, unlockDay: 0 },
    { type: 'emeralds', amount: 5, unlockDay: 0 },
    { type: 'dollars', amount: 500, unlockDay: 0 },
    { type: 'energy_all', amount: 2, unlockDay: 0 },
    { type: 'dollars', amount: 800, unlockDay: 0 },
    { type: 'emeralds', amount: 10, unlockDay: 7 },
    { type: 'energy', amount: 5, unlockDay: 0 },
    { type: 'gift', subType: 'diamonds', amount: 5, unlockDay: 14 },
    { type: 'dollars', amount: 1000, unlockDay: 20 },
    { type: 'energy_all', amount: 4, unlockDay: 30 },
];

const PAYS = {
    dollars: (amount) => ({ dollars: amount }),
    diamonds: (amount) => ({ diamonds: amount }),
    emeralds: (amount) => ({ emeralds: amount }),
    energy: (amount) => ({ pageant: amount }),
    energy_all: (amount) => ({ arena: amount, pageant: amount }),
};

/** Turns the wheel: the server picks the sector and pays it. */
export function spin(player) {
    const open = SECTORS.map((prize, sector) => ({ ...prize, sector })).filter(
        ({ unlockDay }) => unlockDay <= player.wheel.counter,
    );
    const { sector } = random.pick(open);
    const prize = SECTORS[sector];
    reward(player, PAYS[prize.subType ?? prize.type](prize.amount));
    advanceQuest(player, '400021');
    return ok({
        reward: { type: prize.type, subType: prize.subType ?? '', amount: String(prize.amount), sector },
        lady_stats: playerData(player),
    });
}
