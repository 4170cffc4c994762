import {
    boyfriendOf,
    colorsOf,
    describeModel,
    featuresFor,
    imageUrls,
    own,
    owns,
    takeOff,
    wear,
    wornFeatures,
} from '#features/avatar/catalogue.js';
import { charge, DOLLARS, found, ok, refuse } from '#sandbox';
import { appearanceTypes, describeOffer, itemsOfCategory, levelFor, priceFor } from './offer.js';

const HAIR = 5;

const namedItem = (wearer, fields) =>
    found(featuresFor(wearer.figure, fields.number('type'))[fields.number('num') - 1], 'style');

function acquire(player, wearer, item) {
    if (owns(wearer, item)) return;
    if (player.level < levelFor(item)) refuse(`${item.name} opens at level ${levelFor(item)}.`);
    const price = priceFor(wearer, item);
    if (price) charge(player, price.amount, price.currency);
    own(wearer, item);
}

const scene = (player, wearer) => ({
    appearance_types: appearanceTypes(wearer.figure),
    subcategories_options: {
        [HAIR]: { isNew: featuresFor(wearer.figure, HAIR).some((item) => describeOffer(wearer, item).data.isNew) },
    },
    subcategories_notifications: {},
    model_appearance: describeModel(wearer),
});

const items = (player, wearer, fields) =>
    itemsOfCategory(wearer.figure, fields.number('type')).map((item) => describeOffer(wearer, item));

const unlock = (player, wearer, fields) => acquire(player, wearer, namedItem(wearer, fields));

/** What costs dollars is paid for here; gems are spent only by unlocking. */
function save(player, wearer, fields) {
    const features = fields.list('appearance');
    if (features.length === 0) refuse('A look needs its features.');
    wornFeatures(wearer).forEach(({ category }) => takeOff(wearer, category));
    for (const feature of features) {
        const item = namedItem(wearer, feature);
        if ((priceFor(wearer, item)?.currency ?? DOLLARS) !== DOLLARS) refuse(`Unlock ${item.name} first.`);
        acquire(player, wearer, item);
        const color = colorsOf(item).find((each) => each === feature.number('color'));
        wear(wearer, item, { color: found(color, 'colour'), size: feature.has('size') ? feature.number('size') : undefined });
    }
    return ok(imageUrls(player));
}

const forLady = (route) => (player, fields) => route(player, player.lady, fields);
const forBoyfriend = (route) => (player, fields) => route(player, boyfriendOf(player), fields);

export default {
    'appearance/beautysalon/scene': forLady(scene),
    'appearance/get/items': forLady(items),
    'appearance/unlock': forLady(unlock),
    'beautysalon/save': forLady(save),

    'beautysalon/boyfriend/scene': forBoyfriend(scene),
    'appearance/boyfriend/get/items': forBoyfriend(items),
    'appearance/boyfriend/unlock': forBoyfriend(unlock),
    'beautysalon/boyfriend/save': forBoyfriend(save),
};
