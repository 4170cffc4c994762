import { found, ok } from '#sandbox';
import { describeSalonStep } from './salon.js';
import { describeStoreStep } from './stores.js';
import { describeGiftsStep } from './wishes.js';

/** The answers of the steps that have a scene of their own, by step key. */
const ANSWERS = {
    ladyoutfit: describeStoreStep,
    fianceoutfit: describeStoreStep,
    hiredecorations: describeStoreStep,
    ladyappearance: describeSalonStep,
    fianceappearance: describeSalonStep,
    gifts: describeGiftsStep,
};

export default {
    'party/planning/get/step/data': (player, fields) =>
        ok(found(ANSWERS[fields.text('step')], 'step')(player, fields.text('step'))),
};
