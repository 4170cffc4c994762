import { ok, refuse } from '#sandbox';
import { runningEvent } from './list.js';
import * as lal from './lal.js';
import { LAL_EVENT, MAX_LIVES } from './lal.js';

const zoneAnswer = (player) => ok(lal.describe(player));

const routes = {
    'event/lal/get/active/zone': zoneAnswer,
    'event/lal/get/prices': () => ok(lal.PRICES),

    'event/lal/select/zone'(player, fields) {
        lal.select(player, fields.number('zoneId'));
        return zoneAnswer(player);
    },

    'event/lal/exit/zone'(player) {
        player.levelsAndLives.active = null;
        return zoneAnswer(player);
    },

    'event/lal/click'(player, fields) {
        const [x, y] = fields.text('zoneMap').split('-').map(Number);
        return ok(lal.tap(player, x, y, fields.text('weapon', '')));
    },

    ...Object.fromEntries(
        [['bomb', 'bomb'], ['colorbomb', 'color-bomb'], ['hammer', 'hammer']].map(([route, key]) => [
            `event/lal/buy/${route}`,
            (player, fields) => {
                const amount = fields.number('amount');
                lal.pay(player, key, amount);
                player.levelsAndLives.weapons[key] = amount;
            },
        ]),
    ),

    'event/lal/buy/tries'(player, fields) {
        const zone = player.levelsAndLives.active ?? refuse('You are in no zone.');
        const amount = fields.number('amount');
        lal.pay(player, 'tries', amount);
        zone.tries = amount;
    },

    'event/lal/buy/lives'(player, fields) {
        const state = player.levelsAndLives;
        lal.pay(player, 'lives', fields.number('package'));
        state.lives = Math.min(MAX_LIVES, lal.livesOf(state) + fields.number('package'));
        if (state.lives === MAX_LIVES) state.nextLifeAt = 0;
        return ok({ livesCount: state.lives, initialLives: MAX_LIVES, stopCounter: state.lives === MAX_LIVES ? '1' : '0' });
    },
};

/** Once the event has ended, each of its routes says so. */
export default Object.fromEntries(
    Object.entries(routes).map(([route, answer]) => [
        route,
        (player, fields, extra) => {
            if (!runningEvent(player, LAL_EVENT.id)) refuse('This event is over.');
            return answer(player, fields, extra);
        },
    ]),
);
