import { ok } from '#sandbox';
import * as solitaire from './solitaire.js';

export default {
    'event/solitaire/get/data': (player) => solitaire.describeState(player),
    'event/solitaire/get/extraCards': (player) => solitaire.packs(player.solitaire),
    'event/solitaire/open/zone': (player, fields) => solitaire.openZone(player, fields.text('zone_id')),
    'event/solitaire/exit/zone': (player) => solitaire.exitZone(player),
    'event/solitaire/buy/extraCards': (player, fields) =>
        solitaire.buyPack(player, fields.text('zone_id'), fields.text('extra_cards_id')),
    'event/solitaire/take/card': (player, fields) => ok(solitaire.takeCard(player, fields.text('column'))),
    'event/solitaire/open/closedCard': (player) => solitaire.openClosedCard(player),
    'event/solitaire/open/joker': (player) => solitaire.openJoker(player),
};
