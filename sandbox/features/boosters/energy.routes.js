import { addEnergy, energyOf } from '#features/player/energy.js';
import { charge, clock, DAY, DIAMONDS, found, refuse } from '#sandbox';
import { extended } from './catalogue.js';

const KINDS = { 1: 'arena', 2: 'pageant' };
const PACK = { price: 60, days: 7, points: 5 };

const kindOf = (fields) => found(KINDS[fields.text('energyType')], 'energy');
const byKind = (describe) =>
    Object.fromEntries(Object.entries(KINDS).map(([type, kind]) => [kind, describe(kind, type)]));
const missing = (player, kind) => Math.max(0, player.energy[kind].max - energyOf(player, kind));

function endExpiredPacks(player) {
    for (const [kind, until] of Object.entries(player.energyPacks)) {
        if (clock.until(until) > 0) continue;
        player.energy[kind].max -= PACK.points;
        delete player.energyPacks[kind];
    }
}

export default {
    'vipshop/get/energydata'(player) {
        endExpiredPacks(player);
        return {
            refill_energy_info: byKind((kind) => ({
                refill_amount: String(missing(player, kind)),
                refill_price: String(missing(player, kind)),
                is_free_refill: player.hasFreeRefill,
            })),
            max_energy_packs: byKind((kind, type) => ({
                pack: { id: `1${type}`, type, price: PACK.price, days: PACK.days, increase_max_energy: PACK.points },
                active_time_left: String(clock.until(player.energyPacks[kind] ?? 0)),
            })),
        };
    },

    'vipshop/fill/energy'(player, fields) {
        const kind = kindOf(fields);
        const points = missing(player, kind) || refuse('Your energy is already full.');
        if (!player.hasFreeRefill) charge(player, points, DIAMONDS);
        player.hasFreeRefill = false;
        addEnergy(player, kind, points);
    },

    'vipshop/buy/maxenergy'(player, fields) {
        const kind = kindOf(fields);
        charge(player, PACK.price, DIAMONDS);
        if (!player.energyPacks[kind]) {
            addEnergy(player, kind, PACK.points);
            player.energy[kind].max += PACK.points;
        }
        player.energyPacks[kind] = extended(player.energyPacks[kind], PACK.days * DAY);
    },
};
