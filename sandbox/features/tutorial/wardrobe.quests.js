// The wardrobe's quest of the first play: a first look saved there.
export default {
    200053: { order: 530, score: 1, advancesOn: { 'wardrobe/lady/save': true } },
};
