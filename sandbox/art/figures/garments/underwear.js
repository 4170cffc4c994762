// What the client shows while nothing else covers the body. tools/draw-figures writes these into its assets.

import { BOY, LADY, TORSO } from '../body/landmarks.js';
import { IVORY } from '../drawing/color.js';
import { band, bodice, bowAt, straps } from './bodices.js';
import { garment, inColor, inDeeperTone } from './cloth.js';
import { lace } from './prints.js';
import { briefs, trousers } from './trousers.js';

const ROSE = '#d9608c';
const LACE = { print: lace, sheen: 0.5 };

const bra = garment(LACE, straps(), bodice('sweetheart', { hem: 2.85, ease: 1 }), inColor(IVORY, bowAt(1.95, 0, 0.45)));
const corset = garment(LACE, straps(4), bodice('straight', { hem: TORSO.highHip, ease: 1, seams: true }));
const shorts = trousers({ rise: 4.7, end: 1.7, plain: true });
const trunks = garment({}, trousers({ rise: 4.85, end: 1.6, plain: true }), inDeeperTone(band(4.8, 5.05)));

/** By the names of the client's pictures. */
export const UNDERWEAR = {
    Bra2: () => bra(LADY, ROSE),
    Corset: () => corset(LADY, ROSE),
    Lingerie1: () => garment(LACE, briefs(), inColor(IVORY, bowAt(5.42, 0, 0.45)))(LADY, ROSE),
    Lingerie2: () => garment(LACE, shorts)(LADY, ROSE),
    BoyWear: () => trunks(BOY, '#44507a'),
};
