import { describe, dress, fromConcreteId, imageUrls } from '#features/avatar/catalogue.js';
import { charge, DIAMONDS, found, ok, refuse } from '#sandbox';
import { postedClothes } from './closet.js';

const SLOT_PRICE = 2;

const outfitIn = (rack, fields) => found(rack.outfits.find(({ id }) => id === fields.number('outfit_id')), 'outfit');
const outfitNamed = (rack, name) => rack.outfits.find((each) => each.name.toLowerCase() === name.toLowerCase());

/** Each gets the character's rack of outfits, and the character. */
const ROUTES = {
    'get/list': ({ rack }) => ({
        slots: { used: rack.outfits.length, available: rack.slots },
        outfits: rack.outfits.map(({ id, name }) => ({ id: String(id), name })),
    }),

    'get/outfit': ({ rack, fields }) =>
        outfitIn(rack, fields).clothes.map(({ id, offset }) => {
            const { item, color } = fromConcreteId(id);
            return describe(item, { color, offset });
        }),

    save({ rack, wearer, fields, player }) {
        const name = fields.text('name');
        let outfit = fields.flag('overwrite') && outfitNamed(rack, name);
        if (!outfit) {
            if (rack.outfits.length >= rack.slots) refuse('All your outfit slots are taken.');
            outfit = { id: Math.max(0, ...rack.outfits.map(({ id }) => id)) + 1, name };
            rack.outfits.unshift(outfit);
        }
        outfit.clothes = postedClothes(fields, 'items');
        dress(wearer, outfit.clothes);
        return ok({ outfit_id: String(outfit.id), ...imageUrls(player) });
    },

    'appearance/save'({ rack, wearer, fields, player }) {
        const { clothes } = outfitIn(rack, fields);
        const archived = wearer.archived.filter((id) => !clothes.some((each) => each.id === id));
        const hasMoved = archived.length < wearer.archived.length;
        wearer.archived = archived;
        dress(wearer, clothes);
        return ok({ ...imageUrls(player), has_moved_items_out_of_archive: hasMoved });
    },

    rename({ rack, fields }) {
        const outfit = outfitIn(rack, fields);
        const name = fields.text('name');
        if ((outfitNamed(rack, name) ?? outfit) !== outfit) refuse('You already have an outfit of that name.');
        outfit.name = name;
    },

    delete({ rack, fields }) {
        rack.outfits.splice(rack.outfits.indexOf(outfitIn(rack, fields)), 1);
    },

    'buy/slots'({ rack, player }) {
        charge(player, SLOT_PRICE, DIAMONDS);
        rack.slots += 1;
        return ok({ slotsAmount: rack.slots, slots: `${rack.outfits.length}/${rack.slots}` });
    },
};

const routesOf = (root, character) =>
    Object.entries(ROUTES).map(([ending, route]) => [
        root + ending,
        (player, fields) =>
            route({ player, fields, rack: player.outfits[character], wearer: found(player[character], character) }),
    ]);

export default Object.fromEntries([...routesOf('outfits/', 'lady'), ...routesOf('boyfriend/outfits/', 'boyfriend')]);
