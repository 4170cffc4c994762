import { ok } from '#sandbox';
import * as slot from './slot.js';

// The slot machine reads its answers without a status; only the purchases and plays say "status".
export default {
    'event/slot/get/data': (player) => slot.describeSlot(player.slotMachine),
    'event/slot/spin/slot': (player) => slot.spin(player),
    'event/slot/get/joker/packets': () => slot.jokerPackets(),
    'event/slot/get/multiplier/packets': () => slot.timedPackets(),
    'event/slot/get/extra/row/packets': () => slot.timedPackets(),
    'event/slot/buy/joker': (player, fields) => slot.buyJokers(player, fields.number('packet')),
    'event/slot/buy/bonus/multiplier': (player, fields) => slot.buyMultiplier(player, fields.number('packet')),
    'event/slot/buy/extra/row/packets': (player, fields) =>
        slot.buyRow(player, fields.number('row'), fields.number('packet')),
    'event/slot/get/data/paytable': (player) => slot.payTable(player.slotMachine),
    'event/slot/get/machine': (player, fields) =>
        ok(slot.describeBox(slot.boxOf(player.slotMachine, fields.text('machine')))),
    'event/slot/buy/machine/reward': (player, fields) =>
        slot.playBox(player, slot.boxOf(player.slotMachine, fields.text('machine'))),
};
