import { clock, MINUTE } from '#sandbox';
import { fresh as freshSlot, FULL_HEARTS, RECHARGE } from './slot.js';

export const fresh = () => ({ slotMachine: freshSlot() });

const win = (symbol) => [symbol, symbol, 6, symbol, 2];

export const presets = {
    /** Her next spins: the middle row wins 60 coins, then a heart, then nothing. */
    slotWins: (player) =>
        player.slotMachine.scripted.push({ 2: win(1) }, { 2: [4, 4, 4, 1, 2] }, { 2: [1, 2, 3, 4, 5] }),
    /** No hearts left; the next one comes in a minute. */
    slotHeartless: (player) => {
        player.slotMachine.hearts = 0;
        player.slotMachine.nextHeartAt = clock.now() + MINUTE;
    },
    /** Three hearts, the next in a hundred seconds. */
    slotRecharging: (player) => {
        player.slotMachine.hearts = FULL_HEARTS - 2;
        player.slotMachine.nextHeartAt = clock.now() + RECHARGE - 500;
    },
    /** The top row plays for another half minute. */
    slotRowEnding: (player) => (player.slotMachine.rows[1] = clock.now() + 30),
    /** Coins enough for every box, and the first box one win short of its final reward. */
    slotRich: (player) => {
        player.slotMachine.coins = 1000;
        const [first] = player.slotMachine.boxes;
        first.rewards.forEach((reward, index) => (reward.owned = index === 0 ? reward.needed - 1 : reward.needed));
    },
};
