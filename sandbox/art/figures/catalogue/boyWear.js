// The boyfriend's clothes, laid out as the lady's are.

import { BOY } from '../body/landmarks.js';
import { SILVER } from '../drawing/color.js';
import { band, bodice, buckle, buttons, collar, rollNeck } from '../garments/bodices.js';
import { garment } from '../garments/cloth.js';
import { coat } from '../garments/coats.js';
import { fedora, glasses } from '../garments/headwear.js';
import { bowTie, necktie, watch } from '../garments/jewellery.js';
import * as prints from '../garments/prints.js';
import { boots } from '../garments/shoes.js';
import { sleeves } from '../garments/sleeves.js';
import { trousers } from '../garments/trousers.js';
import { COVERS, wardrobeOf } from './category.js';

const offer = wardrobeOf('boy', BOY);

const PLAIN = {};
const GLOSSY = { sheen: 0.8 };
const TUCKED = { hem: 4.66, ease: 3 };
const LOOSE = { hem: 5.3, ease: 3.6 };
const RISE = 4.65;
const SUITING = [42, 2, 50, 52, 46];

const openShirt = (fabric, sleeve) =>
    garment(fabric, bodice('open', LOOSE), sleeves(sleeve), buttons(1, 4.9, 6), collar({ meet: 0.65 }));

export const BOY_WEAR = [
    offer('shirt', 1, [140], { covers: COVERS.top }, [
        [
            'Dress shirt',
            [1, 20, 2, 64],
            garment(PLAIN, bodice('crew', TUCKED), sleeves('long'), buttons(0.5, 4.4, 6), collar({ meet: -0.1 })),
        ],
        ['Crew tee', [1, 2, 27, 53, 44], garment(PLAIN, bodice('crew', LOOSE), sleeves('short'))],
        ['Flannel shirt', [44, 53, 27], openShirt({ print: prints.tartan }, 'elbow')],
        [
            'Roll-neck',
            [2, 52, 46, 5],
            garment({ print: prints.ribs }, bodice('crew', LOOSE), sleeves('long'), rollNeck),
        ],
        ['Sailor stripes', [42, 44], garment({ print: prints.stripes }, bodice('crew', LOOSE), sleeves('long'))],
        ['Holiday shirt', [54, 42, 71], openShirt({ print: prints.floral }, 'short')],
    ]),
    offer('pants', 2, [130], { covers: COVERS.bottom }, [
        ['Suit trousers', SUITING, garment(PLAIN, trousers({ rise: RISE, end: 8.6, knee: 54, hem: 42 }))],
        [
            'Straight jeans',
            [24, 89, 2],
            garment({ print: prints.denim }, trousers({ rise: RISE, end: 8.6, knee: 52, hem: 40, jeans: true })),
        ],
        ['Chinos', [75, 82, 41], garment(PLAIN, trousers({ rise: RISE, end: 7.9, knee: 52, hem: 34 }))],
        ['Bermudas', [52, 42, 35], garment(PLAIN, trousers({ rise: RISE, end: 2.8, knee: 54 }))],
    ]),
    offer('coat', 3, [260, 60], {}, [
        [
            'Suit jacket',
            SUITING,
            coat(PLAIN, { hem: 6.5, gap: -0.04, closesAt: 3.6, buttons: [3.9], hardware: '#4a4048' }),
        ],
        [
            'Leather jacket',
            [2, 18],
            coat(GLOSSY, { hem: 5.4, gap: 0.3, closesAt: 2.6, buttons: [5], hardware: SILVER }),
        ],
        [
            'Overcoat',
            [28, 41, 2],
            coat(PLAIN, { hem: 8.7, gap: 0.22, closesAt: 3.2, buttons: [3.6, 4.6], hardware: '#4a4048' }),
        ],
    ]),
    offer('vest', 16, [150], {}, [
        [
            'Waistcoat',
            SUITING,
            garment({ print: prints.pinstripes }, bodice('vee', { hem: 5.1, ease: 3.8 }), buttons(2.2, 4.7, 4, SILVER)),
        ],
    ]),
    offer('tie', 4, [145], {}, [
        ['Silk tie', [46, 42, 2, 47], garment(GLOSSY, necktie)],
        ['Bow tie', [2, 49, 42], garment(GLOSSY, bowTie)],
    ]),
    offer('shoes', 5, [120], { focus: 'boyFeet' }, [
        ['Oxfords', [2, 25, 18], garment(GLOSSY, boots({ top: 8.3, laced: '#1d1418' }))],
        ['Trainers', [1, 42, 44], garment(PLAIN, boots({ top: 8.3, point: 2, laced: '#c9b8c6', rubber: true }))],
        ['Chelsea boots', [18, 2, 26], garment(GLOSSY, boots({ top: 7.6 }))],
    ]),
    offer('belt', 7, [135], {}, [['Leather belt', [18, 2], garment(GLOSSY, band(4.66, 4.92, 4), buckle(4.89))]]),
    offer('glasses', 11, [290], {}, [
        ['Aviators', [74, 37], garment(GLOSSY, glasses('aviator', { rim: 0.9 }))],
        ['Reading glasses', [2, 25], garment(GLOSSY, glasses('square', { rim: 1.6, tinted: false }))],
    ]),
    offer('hat', 13, [320], {}, [['Fedora', [50, 28, 2], garment(PLAIN, fedora)]]),
    offer('bracelet', 18, [170], {}, [['Wristwatch', [18, 2, 37], garment(GLOSSY, watch)]]),
].flat();
