// The machine's shops: lady clothes, furniture and pet clothes for components, and the VIP shop's boosters.

import { found, ok, refuse } from '#sandbox';
import { FURNITURE, TYPE } from '#art/furniture/index.js';
import * as avatar from '#features/avatar/catalogue.js';
import { giveFurniture, wareRecord } from '#features/furniture/ownership.js';
import { addEnergy } from '#features/player/energy.js';
import { playerData } from '#features/player/stats.js';
import { componentPrice, describeComponents, spendComponents } from './components.js';
import { KINDS } from './machine.js';

/** A few designs of each shop, the same for everyone. */
const LADY_WARES = avatar.clothesFor('lady').filter(({ num }) => num % 4 === 1).slice(0, 12);
const PET_WARES = avatar.clothesFor('pet').slice(0, 8);
const isSold = ({ type, num }) => type !== TYPE.cars && type !== TYPE.party && num === 2;
const FURNITURE_WARES = FURNITURE.filter(isSold).slice(0, 10);

const VIP_OFFERS = [
    {
        id: '1',
        original_name: 'style',
        booster_group: 1,
        booster_bonus: 5,
        time: 7200,
        components: { component_1: 2, component_2: 1 },
    },
    {
        id: '2',
        original_name: 'beauty',
        booster_group: 2,
        booster_bonus: 10,
        time: 5400,
        components: { component_3: 3 },
    },
    { id: '3', booster_group: 0, energy_type: 1, energy: 2, components: { component_2: 2 } },
    { id: '4', booster_group: 0, energy_type: 2, energy: 3, components: { component_4: 1, component_5: 10 } },
];

const withPrice = (record, seed) => ({ ...record, components: componentPrice(seed) });
const unownedColors = (wearer, item) => avatar.colorsOf(item).filter((color) => !avatar.owns(wearer, item, color));

function ladyClothes(player) {
    return LADY_WARES.map((item) => ({ item, colors: unownedColors(player.lady, item) }))
        .filter(({ colors }) => colors.length > 0)
        .map(({ item, colors }) => withPrice(avatar.describe(item, { colors }), avatar.idOf(item)));
}

function petClothes(player) {
    if (player.pets.length === 0) return [];
    return PET_WARES.map((item, i) => ({ item, pet: player.pets[i % player.pets.length] }))
        .map(({ item, pet }) => ({ item, pet, colors: unownedColors(pet, item) }))
        .filter(({ colors }) => colors.length > 0)
        .map(({ item, pet, colors }) =>
            withPrice({ ...avatar.describe(item, { colors }), pet_id: String(pet.id) }, avatar.idOf(item)),
        );
}

function furniture(player) {
    return FURNITURE_WARES.map((ware) =>
        withPrice({ ...wareRecord(player, ware), fashion_points: String(4 + 3 * ware.num) }, ware.id),
    );
}

function buyWear(player, fields, kind, wares, wearerOf) {
    const item = found(wares.find((ware) => String(avatar.idOf(ware)) === fields.text('id')), 'item');
    const color = found(avatar.colorsOf(item).find((each) => each === fields.number('color')), 'colour');
    const wearer = wearerOf(item);
    if (avatar.owns(wearer, item, color)) refuse('She has this one already.');
    spendComponents(player, kind, componentPrice(avatar.idOf(item)));
    avatar.own(wearer, item, color);
    return ok({ lady_stats: playerData(player) });
}

const petOfWare = (player) => (item) => player.pets[PET_WARES.indexOf(item) % player.pets.length] ?? refuse('No pet.');

export default {
    'fashionmachine/get/all/components/data': (player) => describeComponents(player),

    'fashionmachine/get/store/clothes': (player) => ladyClothes(player),
    'fashionmachine/get/store/petclothes': (player) => petClothes(player),
    'fashionmachine/get/store/furnitures': (player) => furniture(player),

    'fashionmachine/buy/cloth': (player, fields) => buyWear(player, fields, KINDS.lady, LADY_WARES, () => player.lady),
    'fashionmachine/buy/petcloth': (player, fields) => buyWear(player, fields, KINDS.pet, PET_WARES, petOfWare(player)),
    'fashionmachine/buy/furniture'(player, fields) {
        const ware = found(FURNITURE_WARES.find(({ id }) => String(id) === fields.text('id')), 'item');
        const color = found(ware.colors.find((each) => each === fields.number('color')), 'colour');
        spendComponents(player, KINDS.furniture, componentPrice(ware.id));
        giveFurniture(player, ware, color);
        return ok({ lady_stats: playerData(player) });
    },

    'fashionmachine/get/store/items': () => VIP_OFFERS,

    'fashionmachine/buy/item'(player, fields) {
        const offer = found(VIP_OFFERS.find(({ id }) => id === fields.text('id')), 'offer');
        spendComponents(player, KINDS.vip, offer.components);
        if (offer.booster_group === 0) {
            addEnergy(player, offer.energy_type === 1 ? 'arena' : 'pageant', offer.energy);
            return ok({ lady_stats: playerData(player), energy_message: 'false' });
        }
        player.machine.boosters.push(offer.id);
        return ok({ lady_stats: playerData(player) });
    },
};
