// The salon's quest of the first play: a new look saved there.
export default {
    200065: { order: 650, score: 1, advancesOn: { 'beautysalon/save': true } },
};
