// The pets' quests of the first play: a first pet bought, and later trained.
export default {
    200059: { order: 590, score: 1, advancesOn: { 'pets/buy': true } },
    200072: { order: 720, score: 1, advancesOn: { 'pets/train': true } },
};
