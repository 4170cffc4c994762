// Samples of every kind of reward, for the showcase of the previews. The game never asks for them.

import { flatPath } from '#art/figures/index.js';
import { FURNITURE, furniturePath, furnitureThumbPath } from '#art/furniture/index.js';
import { clothesFor, describe, featuresFor } from '#features/avatar/catalogue.js';
import { keyed, ok } from '#sandbox';

/** As an event lists it. */
function asReward(item, type) {
    const { color, data, ...record } = describe(item);
    return { ...record, type, item_type: record.type, default_color: color };
}

const ofCategory = (items, category) => items.filter((item) => item.category === category);

export default {
    'showcase/previews'({ pets: [pet] }) {
        const dresses = ofCategory(clothesFor('lady'), 'dress');
        const furniture = FURNITURE.find((item) => !item.isBackground);
        const opened = [
            { type: '1', item: describe(dresses[2]), tooltip: 'Evening gown | Dresses | Limited' },
            ...[4, 19, 6, 16, 23].map((type) => ({ type, amount: String(5 * type) })),
        ];
        return ok({
            dress: asReward(dresses[6], 'clothes'),
            suit: asReward(clothesFor('boy')[0], 'boyfriend_clothes'),
            hair: asReward(ofCategory(featuresFor('lady'), 'hair')[3], 'appearance'),
            petWear: { ...asReward(clothesFor('pet')[0], 'pet_clothes'), pet_id: String(pet.id) },
            furniture: { image_path: furniturePath(furniture, furniture.colors[0]), thumb: furnitureThumbPath(furniture) },
            background: { images_path: ['img/apartment/view/view-1-1.png'] },
            nothing: {},
            dresses: dresses.slice(0, 5).map((item) => describe(item)),
            flatPet: [flatPath(pet)],
            opened: keyed(opened, undefined, 'type'),
            achievements: [{ quest_id: '7', thumb: describe(dresses[0]).thumb, description_short_tag: 'global_great' }],
            warnings: ['You already own one of these, so it became dollars.'],
        });
    },
};
