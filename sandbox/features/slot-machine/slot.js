// The slot machine event: three rows of five reels that pay event coins and hearts, and the claw boxes where the
// coins are spent. The middle row always plays; the top and bottom rows while she has bought them.

import { ITEMS } from '#art/figures/index.js';
import { describe, fashionPointsOf, gain, own } from '#features/avatar/catalogue.js';
import { endOf, EVENTS } from '#features/events/list.js';
import { charge, clock, DIAMONDS, DOLLARS, EMERALDS, HOUR, MINUTE, random, refuse } from '#sandbox';

export const SLOT_EVENT = EVENTS.find(({ type }) => type === 'slot');
export const FULL_HEARTS = 5;
export const RECHARGE = 10 * MINUTE;
const FREE_SPIN = { currency: DOLLARS, price: 100 };
const PAID_SPIN = 5;
const JOKER = 6;
const COLUMNS = 5;

/** What three, four and five of a symbol pay, by symbol number; the joker stands in for any of them. */
export const PAY_TABLE = [
    { 3: 20, 4: 60, 5: 'free_spin' },
    { 3: 30, 4: 80, 5: 200 },
    { 3: 40, 4: 100, 5: 300 },
    { 3: 'free_spin', 4: 150, 5: 400 },
    { 3: 60, 4: 200, 5: 600 },
];

const JOKER_PACKETS = [
    { price: 10, currency: DIAMONDS, amount: '1' },
    { price: 25, currency: DIAMONDS, amount: '3' },
    { price: 60, currency: DIAMONDS, amount: '10' },
    { price: 40, currency: EMERALDS, amount: '2' },
];
const TIMED_PACKETS = [
    { price: 15, currency: DIAMONDS, duration: '1' },
    { price: 40, currency: DIAMONDS, duration: '6' },
    { price: 30, currency: EMERALDS, duration: '24' },
    { price: 120, currency: DIAMONDS, duration: 'unlimited' },
];

const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');
const BOX_PRICES = [30, 60, 120];
const BOX_SIZES = [[2, 1, 1], [2, 2, 1, 1], [1, 1, 1, 1, 1, 1]];

const newBox = (index) => ({
    id: String(index + 1),
    price: BOX_PRICES[index],
    rewards: BOX_SIZES[index].map((needed, slot) => ({ item: index * 7 + slot, needed, owned: 0 })),
    final: { item: index * 7 + 6, owned: false },
});

export const fresh = () => ({
    coins: 90,
    jokers: 1,
    hearts: FULL_HEARTS,
    /** When the next heart comes, while there are fewer than five. */
    nextHeartAt: null,
    /** Per extra row: null, the moment when it ends, or 'unlimited'. */
    rows: { 1: null, 3: null },
    multiplierUntil: null,
    /** Spins that come out as written, before chance takes over: per row, five symbol numbers. */
    scripted: [],
    boxes: [0, 1, 2].map(newBox),
});

const dress = (index) => DRESSES[index % DRESSES.length];

/** Hearts come back one by one, each after the last. */
export function regenerate(slot) {
    while (slot.hearts < FULL_HEARTS && slot.nextHeartAt !== null && clock.now() >= slot.nextHeartAt) {
        slot.hearts += 1;
        slot.nextHeartAt = slot.hearts < FULL_HEARTS ? slot.nextHeartAt + RECHARGE : null;
    }
    for (const row of [1, 3]) {
        if (typeof slot.rows[row] === 'number' && clock.now() >= slot.rows[row]) slot.rows[row] = null;
    }
}

const rowPlays = (slot, row) => row === 2 || slot.rows[row] !== null;
const isCompleted = (slot) => slot.boxes.every((box) => box.final.owned);

function describeRow(slot, row) {
    const until = slot.rows[row];
    return until === 'unlimited' ? 'unlimited' : clock.until(until);
}

export function describeSlot(slot) {
    regenerate(slot);
    const rows = Object.fromEntries([1, 3].filter((row) => slot.rows[row] !== null).map((row) => [`extra_row_${row}`, describeRow(slot, row)]));
    return {
        coins: slot.coins,
        jokers_left: String(slot.jokers),
        free_spins: slot.hearts,
        spin_info: { free_spin: { currency: FREE_SPIN.currency, price: FREE_SPIN.price }, paid_spin: { price: PAID_SPIN } },
        extra_rows: rows,
        free_spin_recharge_time: RECHARGE,
        free_spin_interval: slot.nextHeartAt === null ? { status: '0' } : { status: '1', counter: clock.until(slot.nextHeartAt) },
        reward_progress: Object.fromEntries(slot.boxes.map((box) => [box.id, { final_reward: boxProgress(box) }])),
        ...(isCompleted(slot) ? {
            event_completed_status: 'True',
            congartulations_message: 'Congratulations!',
            completed_message: 'You have won every box of the claw machine.',
        } : {}),
    };
}

const boxProgress = (box) => ({
    numOwned: box.rewards.reduce((sum, { owned }) => sum + owned, 0),
    numTotal: box.rewards.reduce((sum, { needed }) => sum + needed, 0),
});

function payForSpin(player, slot) {
    if (slot.hearts === 0) return charge(player, PAID_SPIN, DIAMONDS);
    if (slot.hearts <= FULL_HEARTS) charge(player, FREE_SPIN.price, FREE_SPIN.currency);
    slot.hearts -= 1;
    if (slot.hearts < FULL_HEARTS && slot.nextHeartAt === null) slot.nextHeartAt = clock.now() + RECHARGE;
}

function drawRow(slot) {
    const symbols = Array.from({ length: COLUMNS }, () => random.int(1, 5));
    if (slot.jokers > 0) {
        slot.jokers -= 1;
        symbols[random.int(0, COLUMNS - 1)] = JOKER;
    }
    return symbols;
}

/** The symbol that the row's first run from the left shows, and how long the run is; jokers count for any. */
export function runOf(symbols) {
    const symbol = symbols.find((each) => each !== JOKER) ?? 1;
    let length = 0;
    while (length < symbols.length && (symbols[length] === symbol || symbols[length] === JOKER)) length += 1;
    return { symbol, length };
}

function payRow(slot, symbols) {
    const { symbol, length } = runOf(symbols);
    if (length < 3) return { reward: '0', win: {} };
    const prize = PAY_TABLE[symbol - 1][length];
    if (prize === 'free_spin') {
        slot.hearts += 1;
        return { reward: 'free_spin', win: { [symbol]: length } };
    }
    const coins = slot.multiplierUntil !== null && clock.now() < slot.multiplierUntil ? prize * 2 : prize;
    slot.coins += coins;
    return { reward: String(coins), win: { [symbol]: length } };
}

export function spin(player) {
    const slot = player.slotMachine;
    regenerate(slot);
    if (isCompleted(slot)) refuse('The event is completed.');
    payForSpin(player, slot);
    const script = slot.scripted.shift();
    const answer = { status: '1' };
    for (const row of [1, 2, 3]) {
        if (!rowPlays(slot, row)) continue;
        const symbols = script?.[row] ?? drawRow(slot);
        const { reward, win } = payRow(slot, symbols);
        answer[`extra_row_${row}`] = {
            reward,
            spin_data: symbols.map((symbol) => (symbol === JOKER ? 'joker' : String(symbol))),
            win_combinations: win,
        };
    }
    answer.spins_left = slot.hearts;
    if (slot.nextHeartAt !== null) answer.free_spin_interval = clock.until(slot.nextHeartAt);
    return answer;
}

const packetsAnswer = (packets) => Object.fromEntries(packets.map((packet, index) => [String(index + 1), packet]));

export const jokerPackets = () => packetsAnswer(JOKER_PACKETS);
export const timedPackets = () => packetsAnswer(TIMED_PACKETS);

const packetAt = (packets, number) => packets[number - 1] ?? refuse('There is no such packet.');

export function buyJokers(player, number) {
    const packet = packetAt(JOKER_PACKETS, number);
    charge(player, packet.price, packet.currency);
    player.slotMachine.jokers += Number(packet.amount);
}

/** A bought time runs on from what is left of the last one. */
function extend(until, duration) {
    if (until === 'unlimited' || duration === 'unlimited') return 'unlimited';
    return Math.max(until ?? 0, clock.now()) + Number(duration) * HOUR;
}

export function buyRow(player, row, number) {
    const packet = packetAt(TIMED_PACKETS, number);
    if (row !== 1 && row !== 3) refuse('There is no such row.');
    charge(player, packet.price, packet.currency);
    player.slotMachine.rows[row] = extend(player.slotMachine.rows[row], packet.duration);
}

export function buyMultiplier(player, number) {
    const packet = packetAt(TIMED_PACKETS, number);
    charge(player, packet.price, packet.currency);
    const until = extend(player.slotMachine.multiplierUntil, packet.duration);
    player.slotMachine.multiplierUntil = until === 'unlimited' ? endOf(player, SLOT_EVENT) : until;
}

export function payTable(slot) {
    const running = slot.multiplierUntil !== null && clock.now() < slot.multiplierUntil;
    return {
        active_bonus_multiplier: running ? { time_left: clock.until(slot.multiplierUntil) } : 'false',
        pay_table: Object.fromEntries(PAY_TABLE.map((row, index) => [String(index + 1), row])),
    };
}

function describeReward({ item, needed, owned }) {
    const record = describe(dress(item));
    return {
        ...record,
        id: item + 1,
        type: 'clothes',
        fashion_points: String(fashionPointsOf(dress(item))),
        numOwned: owned,
        numAll: needed,
    };
}

export const boxOf = (slot, id) => slot.boxes.find((box) => box.id === String(id)) ?? refuse('There is no such box.');

export function describeBox(box) {
    const final = { ...describe(dress(box.final.item)), id: box.final.item + 1, type: 'clothes', owned: String(box.final.owned) };
    return {
        rewards: box.rewards.map(describeReward),
        price: box.price,
        final_reward: { rewards: [final], ...boxProgress(box) },
    };
}

/** One play: a reward still to be won, chosen by chance; the last one also gives the box's final reward. */
export function playBox(player, box) {
    const slot = player.slotMachine;
    if (slot.coins < box.price) return { message: 'You need more coins for this box.' };
    const open = box.rewards.filter(({ owned, needed }) => owned < needed);
    if (open.length === 0) return { message: 'This box is empty.' };
    slot.coins -= box.price;
    const won = random.pick(open);
    won.owned += 1;
    // Every win flies the piece's fashion points to her total, which the header then reloads.
    player.fashionPoints += fashionPointsOf(dress(won.item));
    if (won.owned === won.needed) own(player.lady, dress(won.item));
    const answer = { status: '1', item: { id: won.item + 1 } };
    if (open.length === 1 && won.owned === won.needed) {
        box.final.owned = true;
        gain(player, dress(box.final.item));
        answer.final_reward = { message: 'You have won the final reward of this box!' };
    }
    return answer;
}
