import { charge, clock, DAY, DIAMONDS, found, keyed } from '#sandbox';
import { extended } from './catalogue.js';

const DAYS = 7;
const TALENTS = [
    { id: 1, name: 'Charisma', price: 45, text: 'Your charm adds a bonus to each of your stats.' },
    { id: 2, name: 'Interior', price: 30, text: 'Your apartment earns twice the rent.' },
    { id: 3, name: 'Lucky', price: 25, text: 'Fortune smiles on you at the Beauty Pageant.' },
];

export default {
    'vipshop/get/talents': (player) =>
        keyed(TALENTS, ({ id, name, price, text }) => ({
            id: String(id),
            service: name.toLowerCase(),
            name_translated: name,
            short_description_translated: text,
            price: String(price),
            currency: DIAMONDS,
            days: String(DAYS),
            bonus: id === 1 ? { max_bonus_value: '6' } : [],
            total_seconds: String(clock.until(player.talents[id] ?? 0)),
        })),

    'vipshop/buy/talent'(player, fields) {
        const { id, price } = found(TALENTS.find((talent) => talent.id === fields.number('id')), 'talent');
        charge(player, price, DIAMONDS);
        player.talents[id] = extended(player.talents[id], DAYS * DAY);
    },
};
