import { findItem } from '#art/figures/index.js';
import { describe, describeModel, featuresFor, own, wear } from '#features/avatar/catalogue.js';
import { found, ok, refuse } from '#sandbox';

const EYES = 1;
const LIPS = 2;
const TAN = 4;
const HAIR = 5;
const CATEGORY_NAMES = {
    en: { [EYES]: 'Eyes', [LIPS]: 'Lips', [TAN]: 'Skin', [HAIR]: 'Hair' },
    ar: { [EYES]: 'العيون', [LIPS]: 'الشفاه', [TAN]: 'البشرة', [HAIR]: 'الشعر' },
};
const CATEGORY_OF_FIELD = { tan: 'body', nose: 'nose', eyes: 'eyes', lips: 'lips', hair: 'hair' };
const TAKEN_NAMES = ['velmora', 'admin'];

export const beforeSignIn = {
    'player/nolady/get/appearance'(player, fields) {
        const names = Object.entries(CATEGORY_NAMES[fields.text('lang')] ?? CATEGORY_NAMES.en);
        const data = {
            appearance_types: new Map(names.map(([type, name]) => [type, { beauty_salon_type_name_tag: name }])),
            available_appearance: names.flatMap(([type]) => featuresFor('lady', type).map((item) => describe(item))),
            starting_appearance: describeModel(player.lady),
        };
        return ok({ data });
    },
};

export default {
    'player/nolady/save'(player, fields) {
        player.name = fields.text('name');
        if (TAKEN_NAMES.includes(player.name.toLowerCase())) refuse('', { error: 'Another lady has this name.' });

        for (const [field, category] of Object.entries(CATEGORY_OF_FIELD)) {
            const item = found(findItem('lady', category, fields.number(field)), field);
            const color = fields.number(`${field}_color`, 1);
            own(player.lady, item, color);
            wear(player.lady, item, { color });
        }
    },
};
