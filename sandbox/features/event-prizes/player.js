import { clock, ok } from '#sandbox';
import { playerData } from '#features/player/stats.js';
import * as box from './box.js';
import * as boss from './boss.js';
import * as calendar from './calendar.js';
import * as gifts from './gifts.js';

export const fresh = () => ({
    eventPrizes: { gifts: gifts.fresh(), box: box.fresh(), boss: boss.fresh(), calendar: calendar.fresh() },
});

export const presets = {
    /** Gifts of each kind to open, and hearts to spare. */
    giftsInHand: (player) => {
        player.eventPrizes.gifts.hearts = 500;
        gifts.GIFT_KINDS.forEach(({ id }) => (player.eventPrizes.gifts.owned[id] = 2));
    },
    /** Three of the box currency found, and three still hidden. */
    boxHalfFound: (player) => {
        player.eventPrizes.box.found = 3;
        player.eventPrizes.box.toCollect = 3;
    },
    /** Nothing is left to find of the box event's currency. */
    boxAllFound: (player) => {
        player.eventPrizes.box.found += player.eventPrizes.box.toCollect;
        player.eventPrizes.box.toCollect = 0;
    },
    /** One more duel brings the boss down. */
    bossAlmostDown: (player) => (player.eventPrizes.boss.energy = 2),
    /** The boss is down, and her rewards wait. */
    bossDown: (player) => (player.eventPrizes.boss.energy = 0),
    /** The calendar's fourth day, with the first door open. */
    calendarMidway: calendar.midway,
};

/** The gifts of the event open through the inventory's route, as all consumables do. */
export function consumables(player) {
    const open = (kind) => (fields) =>
        ok({ ...gifts.open(player, kind.id, fields.text('price', '0') === '1'), lady_stats: playerData(player) });
    return Object.fromEntries(gifts.GIFT_KINDS.map((kind) => [String(kind.id), open(kind)]));
}

/** The event's gifts that she has bought wait in her inventory too, sealed until they open for free. */
export function inventoryItems(player) {
    const state = player.eventPrizes.gifts;
    const cost = gifts.consumeCost(state);
    const held = gifts.GIFT_KINDS.filter(({ id }) => state.owned[id] > 0);
    return Object.fromEntries(held.map((kind) => [kind.id, {
        id: String(kind.id),
        type: '5',
        name: kind.name,
        tooltip: kind.name,
        amount: String(state.owned[kind.id]),
        canBeConsumed: '1',
        expire_time: '0',
        thumb: `img/mobile/events/16/gift-${gifts.GIFT_KINDS.indexOf(kind) + 1}.png`,
        ...(cost > 0 && { tooltipParams: { price: String(cost), date: clock.date(state.freeOpenAt) } }),
    }]));
}
