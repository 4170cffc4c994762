import { playerData } from '#features/player/stats.js';
import { ok } from '#sandbox';
import * as box from './box.js';
import * as boss from './boss.js';
import * as calendar from './calendar.js';
import * as gifts from './gifts.js';

export default {
    // Gifts

    'event/gifts/get/data': (player) => gifts.describeGifts(player.eventPrizes.gifts),

    'event/gifts/exchange'(player, fields) {
        gifts.exchange(player, Number(fields.text('credits')));
        return ok({ hearts: player.eventPrizes.gifts.hearts });
    },

    'event/gifts/buy/item'(player, fields) {
        gifts.buy(player, fields.text('item_id'), fields.flag('withCredits'));
        return ok({ hearts: player.eventPrizes.gifts.hearts, consume_cost: String(gifts.consumeCost(player.eventPrizes.gifts)) });
    },

    // The box, in its scene and over the others

    'event/box/get/data': (player) => ok(box.describeBox(player)),
    'event/box/open/box': (player) => ok(box.openBox(player)),
    'event/box/claim/reward'(player, fields) {
        box.claim(player, fields.text('reward_id'));
    },
    'event/box/collect/target': (player) => ok(box.collect(player)),

    // The boss

    'event/boss/get/data': (player) => boss.describeBoss(player),
    'event/boss/get/reward/popup': (player) => boss.rewardPopup(player),
    'event/boss/get/ranking': (player) => boss.ranking(player),
    'event/boss/fight': (player) => ok({ ...boss.fight(player), lady_stats: playerData(player) }),
    'event/boss/claim/reward'(player) {
        boss.claim(player);
    },

    // The advent calendar

    'event/cc/get/data': (player) => calendar.describeCalendar(player),
    'event/cc/get/prices': () => ({ item: String(calendar.DATE_PRICE), final_item: String(calendar.FINAL_PRICE) }),
    'event/cc/open/date': (player, fields) => ok(calendar.openDate(player, fields.text('date'))),
    'event/cc/get/final/reward'(player) {
        calendar.claimFinal(player);
    },
};
