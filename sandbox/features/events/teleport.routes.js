import { ok } from '#sandbox';
import * as teleport from './teleport.js';

export default {
    'event/teleport/get/data': (player) => ok(teleport.describeData(player)),
    'event/teleport/get/machine': (player) => teleport.describeMachine(player),
    'event/teleport/get/zone': (player) => teleport.describeVisit(player),
    'event/teleport/enter/zone'(player, fields) {
        teleport.enterZone(player, fields.number('zone'));
    },
    'event/teleport/open/zone': (player, fields) => ok(teleport.openPosition(player, fields.number('position'))),
    'event/teleport/exit/zone'(player) {
        teleport.leaveZone(player.eventTeleport);
    },
};
