// What the salon has for a lady or a boyfriend, and on which terms.

import { colorsOf, describe, featuresFor, levelOf, owns, priceOf } from '#features/avatar/catalogue.js';

/** Each is [the client's name for it, its title, its types]. The first type is the one that the client asks for. */
const CATEGORIES = [
    ['hair', 'Hair', [5]],
    ['beard', 'Beard', [44]],
    ['eyes', 'Eyes', [1]],
    ['lips', 'Lips', [2]],
    ['body', 'Skin', [4]],
    ['eyeshadows', 'Shadow', [10]],
    ['eyelashes', 'Lashes', [8]],
    ['eyebrows', 'Brows', [9]],
    ['nose', 'Nose', [3]],
    ['rouge', 'Blush', [11]],
    ['freckles', 'Freckles', [12]],
    ['extension', 'Extensions', [7]],
    ['specialmakeup', 'Face art', [26]],
    ['piercing', 'Piercings', [39, 41, 42]],
    ['tattoo', 'Tattoos', [14, 19, 22]],
    ['henna', 'Henna', [27, 32]],
].map(([name, title, types]) => ({ name, title, types }));

/** The client has no palette for tattoos on the limbs. */
const ONE_COLOR_TYPES = [19, 22];

export const itemsOfCategory = (figure, mainType) =>
    (CATEGORIES.find(({ types }) => types[0] === mainType)?.types ?? []).flatMap((type) => featuresFor(figure, type));

export const appearanceTypes = (figure) =>
    new Map(
        CATEGORIES.filter(({ types }) => itemsOfCategory(figure, types[0]).length > 0).flatMap(({ name, title, types }) =>
            types.map((type) => [type, { beauty_salon_type_name_tag: title, category_name: name }]),
        ),
    );

/** The lady's last hairstyle is the season's novelty, and the last face art is beyond the veteran. */
const isLastOf = (item, category) =>
    item.figure === 'lady' && item.category === category && item === featuresFor('lady', item.type).at(-1);

export const levelFor = (item) => (isLastOf(item, 'faceart') ? 30 : levelOf(item));

/** Nothing for skin tones, first designs and what the wearer has had in any colour. */
export const priceFor = (wearer, item) =>
    item.category === 'body' || item.num === 1 || owns(wearer, item) ? undefined : priceOf(item);

export function describeOffer(wearer, item) {
    const record = describe(item, { colors: colorsOf(item).slice(0, ONE_COLOR_TYPES.includes(item.type) ? 1 : undefined) });
    const { amount = 0, currency = 0 } = priceFor(wearer, item) ?? {};
    return {
        ...record,
        price: String(amount),
        currency: String(currency),
        min_level: String(owns(wearer, item) ? 1 : levelFor(item)),
        data: { ...record.data, is_new: false, isNew: isLastOf(item, 'hair') && !owns(wearer, item) },
    };
}
