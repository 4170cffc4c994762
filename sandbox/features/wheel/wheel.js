import { playerData } from '#features/player/stats.js';
import { reward } from '#features/player/rewards.js';
import { ok, random } from '#sandbox';

/** The prize of each of the twelve sectors, clockwise from the top, as the client's wheel shows them. */
const SECTORS = [
    { type: 'dollars', amount: 300 },
    { type: 'gift', subType: 'diamonds', amount: 2 },
    { type: 'energy', amount: 3 },
    { type: 'emeralds', amount: 5 },
    { type: 'dollars', amount: 500 },
    { type: 'energy_all', amount: 2 },
    { type: 'dollars', amount: 800 },
    { type: 'emeralds', amount: 10 },
    { type: 'energy', amount: 5 },
    { type: 'gift', subType: 'diamonds', amount: 5 },
    { type: 'dollars', amount: 1000 },
    { type: 'energy_all', amount: 4 },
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
    const sector = random.int(0, SECTORS.length - 1);
    const prize = SECTORS[sector];
    reward(player, PAYS[prize.subType ?? prize.type](prize.amount));
    return ok({
        reward: { type: prize.type, subType: prize.subType ?? '', amount: String(prize.amount), sector },
        lady_stats: playerData(player),
    });
}
