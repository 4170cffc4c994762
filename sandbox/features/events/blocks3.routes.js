import { ok, refuse } from '#sandbox';
import { runningEvent } from './list.js';
import * as blocks3 from './blocks3.js';
import { BLOCKS3_EVENT } from './blocks3.js';

const zoneAnswer = (player) => ok(blocks3.describe(player));

const routes = {
    'event/blocks3/get/active/zone': zoneAnswer,
    'event/blocks3/get/prices': () => ok(blocks3.PRICES),

    'event/blocks3/exit/zone'(player) {
        player.blocks3.active = null;
        return zoneAnswer(player);
    },

    'event/blocks3/click'(player, fields) {
        const [x, y] = fields.text('zoneMap').split('-').map(Number);
        return ok(blocks3.tap(player, x, y, fields.text('weapon', '')));
    },

    'event/blocks3/spin/free': (player) => ok({ zoneId: blocks3.spin(player, true) }),
    'event/blocks3/spin/paid': (player) => ok({ zoneId: blocks3.spin(player, false) }),
    'event/blocks3/claim/reward': (player) => blocks3.claim(player),

    ...Object.fromEntries(
        [['bomb', 'bomb'], ['colorbomb', 'color-bomb'], ['hammer', 'hammer'], ['tries', 'triesPackagePrice']].map(
            ([route, key]) => [
                `event/blocks3/buy/${route}`,
                (player, fields) => {
                    const amount = fields.number('amount');
                    blocks3.buy(player, key, amount);
                    if (key === 'triesPackagePrice') {
                        (player.blocks3.active ?? refuse('You are in no zone.')).tries = amount;
                    } else {
                        player.blocks3.weapons[key] = amount;
                    }
                },
            ],
        ),
    ),
};

/** Once the event has ended, each of its routes says so. */
export default Object.fromEntries(
    Object.entries(routes).map(([route, answer]) => [
        route,
        (player, fields, extra) => {
            if (!runningEvent(player, BLOCKS3_EVENT.id)) refuse('This event is over.');
            return answer(player, fields, extra);
        },
    ]),
);
