// The lady's clothes. The number after a category's name is the client's number for it; then come its layers' indexes.

import { LADY } from '../body/landmarks.js';
import { BODY_PARTS } from '../body/skin.js';
import { GOLD, IVORY } from '../drawing/color.js';
import {
    band,
    beadedEdge,
    bodice,
    bowAt,
    buckle,
    buttons,
    collar,
    flounce,
    rollNeck,
    straps,
} from '../garments/bodices.js';
import { garment, inColor, inDeeperTone } from '../garments/cloth.js';
import { coat, furCollar } from '../garments/coats.js';
import * as handheld from '../garments/handheld.js';
import * as headwear from '../garments/headwear.js';
import * as jewellery from '../garments/jewellery.js';
import * as prints from '../garments/prints.js';
import { ankleStraps, boots, heels, pumps, sandals, stockings, toeBows, toeJewels } from '../garments/shoes.js';
import { fittedSkirt, fullSkirt, skirtBack, tieredSkirt } from '../garments/skirts.js';
import { sleeves } from '../garments/sleeves.js';
import { briefs, trousers } from '../garments/trousers.js';
import { COVERS, wardrobeOf } from './category.js';

const offer = wardrobeOf('lady', LADY);

const PLAIN = {};
const SATIN = { sheen: 1 };
const LEATHER = { sheen: 0.75 };
const printed = (print, sheen = 0.25) => ({ print, sheen });
const piece = (drawing) => garment(SATIN, drawing);

const SASH = inDeeperTone(band(3.82, 4.14));
const WAISTBAND = band(3.95, 4.22);
const UNTUCKED = { hem: 4.55, ease: 3.2 };
const SKATER = { length: 625, reach: 112, swell: 8 };
const MIDI = { length: 770, reach: 128, swell: 9, folds: 8 };
const COLUMN = { length: 990, reach: 112, folds: 6 };
const BALL = { length: 997, sag: 16, ripple: 5, reach: 208, swell: 46, folds: 10 };
const OVER_THE_LEGS = { hides: BODY_PARTS.leftLeg | BODY_PARTS.rightLeg };

const JEWELS = [49, 4, 63, 87, 10, 31];
const METALS = [74, 37, 48];

const dresses = offer('dress', 9, [150], { covers: COVERS.both }, [
    [
        'Rosé skater dress',
        [69, 49, 20, 2, 72],
        garment(
            { sheen: 0.5 },
            fullSkirt(SKATER),
            straps(),
            bodice('sweetheart', { seams: true }),
            SASH,
            inDeeperTone(bowAt(4, -0.45, 1.1)),
        ),
    ],
    [
        'Little black dress',
        [2, 49, 42, 1],
        garment(
            { sheen: 0.45 },
            fittedSkirt({ length: 660, reach: 55 }),
            bodice('boat', { seams: true }),
            sleeves('cap'),
            inColor(GOLD, band(3.95, 4.08)),
        ),
    ],
    [
        'Starlight ball gown',
        [20, 33, 42, 79, 46],
        garment(
            printed(prints.stardust, 0.8),
            fullSkirt(BALL),
            bodice('sweetheart', { seams: true }),
            beadedEdge('sweetheart'),
            SASH,
        ),
        OVER_THE_LEGS,
    ],
    [
        'Red carpet gown',
        [49, 5, 2, 74, 87],
        [
            garment(
                SATIN,
                fullSkirt({ ...COLUMN, slit: true }),
                bodice('oneShoulder', { wrap: true }),
                band(3.85, 4.14),
            ),
            skirtBack(COLUMN),
        ],
        { indexes: [150, 50] },
    ],
    [
        'Garden tea dress',
        [20, 65, 42, 33, 43],
        garment(printed(prints.floral), fullSkirt(MIDI), bodice('square'), sleeves('puff'), SASH),
    ],
    [
        'Polka-dot swing dress',
        [13, 42, 2, 72],
        garment(
            printed(prints.dots),
            fullSkirt({ length: 705, reach: 138, swell: 18, trim: true }),
            bodice('halter'),
            inColor(IVORY, band(3.8, 4.14)),
        ),
    ],
    [
        'Sequin mini',
        [74, 37, 11, 38, 2],
        garment(printed(prints.sequins, 1), fittedSkirt({ length: 595, reach: 66 }), straps(), bodice('sweetheart')),
    ],
    [
        'Mermaid gown',
        [63, 46, 42, 78, 2],
        garment(
            SATIN,
            fullSkirt({ length: 992, reach: 132, knee: 50, folds: 8 }),
            bodice('sweetheart', { seams: true }),
            inColor(GOLD, band(3.95, 4.1)),
        ),
    ],
    [
        'Riviera ruffles',
        [32, 1, 55, 31],
        garment(PLAIN, tieredSkirt({ length: 670, reach: 108, swell: 6, tiers: 3 }), bodice('straight'), flounce, SASH),
    ],
    [
        'Silk wrap dress',
        [5, 70, 47, 24],
        garment(
            { sheen: 0.7 },
            fullSkirt({ length: 745, reach: 92, folds: 5 }),
            bodice('vee', { wrap: true }),
            sleeves('bishop'),
            band(3.85, 4.14),
            bowAt(4, -0.7, 1.2),
        ),
    ],
    [
        'Lace wedding gown',
        [1, 65, 64],
        garment(
            printed(prints.lace, 0.6),
            fullSkirt({ ...BALL, reach: 195, swell: 32 }),
            bodice('boat'),
            sleeves('long'),
            inColor(IVORY, band(3.8, 4.14)),
        ),
        OVER_THE_LEGS,
    ],
    [
        'Grecian maxi',
        [79, 65, 86, 54],
        garment(
            { sheen: 0.5 },
            fullSkirt({ length: 960, reach: 112, swell: 3, folds: 15, pleated: true }),
            bodice('vee', { seams: true }),
            inColor(GOLD, band(3.7, 4.14)),
        ),
    ],
    [
        'Collared shirt dress',
        [42, 76, 27, 2],
        garment(
            PLAIN,
            fullSkirt({ length: 640, reach: 96, swell: 3, folds: 5 }),
            bodice('crew'),
            sleeves('elbow'),
            buttons(0.7, 3.5, 5),
            inColor(IVORY, collar({ round: true })),
            SASH,
        ),
    ],
    [
        'Tulle cascade',
        [33, 36, 66, 2],
        garment(
            printed(prints.stardust, 0.5),
            tieredSkirt({ length: 985, reach: 170, swell: 14, tiers: 5 }),
            straps(),
            bodice('sweetheart', { seams: true }),
            SASH,
        ),
    ],
    [
        'Picnic sundress',
        [68, 76, 30],
        garment(
            printed(prints.gingham),
            fullSkirt({ ...SKATER, length: 665, trim: true }),
            straps(5),
            bodice('straight'),
            buttons(1.6, 3.6, 4),
            WAISTBAND,
        ),
    ],
    [
        'Wild side dress',
        [47, 37, 69],
        garment(
            printed(prints.leopard, 0.5),
            fittedSkirt({ length: 715, reach: 49 }),
            bodice('scoop'),
            sleeves('long'),
            inColor('#2a222c', band(3.85, 4.14)),
        ),
    ],
]);

const shirts = offer('shirt', 17, [140], { covers: COVERS.top }, [
    ['Everyday tee', [1, 33, 2, 31, 16], garment(PLAIN, bodice('scoop', UNTUCKED), sleeves('short'))],
    ['Silk camisole', [64, 2, 5, 74, 46], garment(SATIN, straps(), bodice('sweetheart', UNTUCKED))],
    ['Breton top', [42, 13, 2], garment(printed(prints.stripes), bodice('boat', UNTUCKED), sleeves('elbow'))],
    [
        'Bow blouse',
        [65, 33, 20, 79],
        garment(
            { sheen: 0.7 },
            bodice('crew', UNTUCKED),
            sleeves('bishop'),
            buttons(1.2, 4.1, 5),
            inDeeperTone(bowAt(0.12, 0, 1.5)),
        ),
    ],
    [
        'Ribbed roll-neck',
        [52, 2, 46, 27, 77],
        garment(printed(prints.ribs), bodice('crew', UNTUCKED), sleeves('long'), rollNeck),
    ],
    [
        'Crisp shirt',
        [1, 20, 64],
        garment(PLAIN, bodice('open', UNTUCKED), sleeves('elbow'), buttons(1, 4.2, 5), collar({ meet: 0.65 })),
    ],
    [
        'Lace bustier',
        [2, 1, 49, 78],
        garment(printed(prints.lace, 0.6), bodice('sweetheart', { hem: 4.4, ease: 3, seams: true })),
    ],
    ['Off-shoulder frill', [1, 55, 32, 72], garment(PLAIN, bodice('straight', { hem: 3.5 }), flounce)],
    ['Blossom puff top', [33, 65, 24], garment(printed(prints.floral), bodice('square', UNTUCKED), sleeves('puff'))],
    ['Disco halter', [37, 74, 40, 68], garment(printed(prints.sequins, 1), bodice('halter', { hem: 3.6 }))],
    [
        'Bell-sleeve wrap',
        [70, 63, 65, 38],
        garment({ sheen: 0.6 }, bodice('vee', { ...UNTUCKED, wrap: true }), sleeves('bell')),
    ],
    [
        'Dotted blouse',
        [2, 1, 76],
        garment(
            printed(prints.dots),
            bodice('crew', UNTUCKED),
            sleeves('cap'),
            inColor(IVORY, collar({ round: true })),
        ),
    ],
]);

const skirts = offer('skirt', 19, [134], { covers: COVERS.bottom }, [
    ['Circle skirt', [76, 2, 42, 30], garment({ sheen: 0.4 }, fullSkirt(SKATER), WAISTBAND)],
    ['Pencil skirt', [2, 46, 50, 75], garment(PLAIN, fittedSkirt({ length: 700, reach: 50 }), WAISTBAND)],
    [
        'Pleated midi',
        [78, 74, 5, 37],
        garment(SATIN, fullSkirt({ length: 800, reach: 104, swell: 2, folds: 15, pleated: true }), WAISTBAND),
    ],
    [
        'Tartan kilt',
        [49, 27, 24, 75],
        garment(
            printed(prints.tartan),
            fullSkirt({ length: 600, reach: 92, swell: 2, folds: 9, pleated: true }),
            WAISTBAND,
        ),
    ],
    ['Leather mini', [2, 25, 12], garment(LEATHER, fittedSkirt({ length: 585, reach: 67 }), WAISTBAND)],
    [
        'Tutu skirt',
        [33, 1, 2, 79],
        garment(printed(prints.stardust), tieredSkirt({ length: 630, reach: 122, swell: 14, tiers: 3 }), SASH),
    ],
    [
        'Meadow maxi',
        [42, 65, 35],
        garment(printed(prints.floral), fullSkirt({ length: 930, reach: 116, swell: 3 }), WAISTBAND),
    ],
    ['Dotted midi', [42, 69, 2], garment(printed(prints.dots), fullSkirt(MIDI), WAISTBAND)],
]);

const pants = offer('pants', 14, [130], { covers: COVERS.bottom }, [
    ['Skinny jeans', [89, 24, 2, 1], garment(printed(prints.denim, 0.4), trousers({ end: 7.8, jeans: true }))],
    [
        'Flared jeans',
        [53, 77, 41],
        garment(printed(prints.denim, 0.4), trousers({ end: 9.3, knee: 41, hem: 62, jeans: true })),
    ],
    ['Palazzo trousers', [65, 2, 35, 5], garment({ sheen: 0.6 }, trousers({ end: 9.3, knee: 62, hem: 70 }))],
    [
        'Cigarette trousers',
        [41, 75, 76],
        garment(printed(prints.pinstripes), trousers({ end: 7.6, knee: 46, hem: 31 })),
    ],
    ['Denim shorts', [89, 77, 1], garment(printed(prints.denim), trousers({ end: 1.6, jeans: true }))],
    ['Leather leggings', [2, 46, 18], garment(SATIN, trousers({ end: 7.9, plain: true }))],
]);

const coats = offer('coat', 7, [260, 60], {}, [
    ['Tailored blazer', [1, 2, 76, 42], coat(PLAIN, { hem: 5.7, gap: 0.14, closesAt: 3.7, buttons: [3.9] })],
    [
        'City trench',
        [75, 2, 35],
        coat(PLAIN, { hem: 8.9, gap: 0.26, closesAt: 3.4, buttons: [3.6, 4.4, 5.2], hardware: '#6b4a36' }),
    ],
    [
        'Biker jacket',
        [2, 12, 33],
        coat(LEATHER, { hem: 4.3, gap: 0.36, closesAt: 3, buttons: [3.9], hardware: '#d5dae4' }),
    ],
    [
        'Fur-collar coat',
        [64, 46, 77, 1],
        coat(PLAIN, { hem: 8.4, gap: 0.3, closesAt: 3.4, lapels: false }, furCollar(3.2, 33)),
    ],
    [
        'Denim jacket',
        [89, 77, 1],
        coat(printed(prints.denim), { hem: 4.5, gap: 0.4, closesAt: 1.6, buttons: [2.2, 3.1, 3.9] }),
    ],
    [
        'Tweed jacket',
        [33, 52, 20],
        coat(printed(prints.tartan), {
            hem: 4.9,
            gap: 0.22,
            closesAt: 1.4,
            lapels: false,
            buttons: [1.6, 2.6, 3.5, 4.3],
        }),
    ],
]);

const shoes = offer('shoes', 18, [120], { focus: 'feet' }, [
    ['Stiletto pumps', [2, 49, 23, 10, 1], garment(SATIN, heels, pumps())],
    ['Strappy sandals', [74, 37, 2, 76], garment(SATIN, heels, sandals(), ankleStraps)],
    ['Bow pumps', [33, 42, 13, 72], garment(LEATHER, heels, pumps({ point: 3 }), ankleStraps, toeBows)],
    ['Ankle boots', [2, 25, 1, 46], garment(LEATHER, heels, boots({ top: 7.5 }))],
    ['Knee boots', [18, 2, 65, 12], garment(LEATHER, heels, boots({ top: 5 })), { focus: 'shins' }],
    ['Plimsolls', [1, 33, 20, 2], garment(PLAIN, boots({ top: 8.45, point: 1, laced: '#c9b8c6', rubber: true }))],
    ['Crystal slippers', [66, 74, 64], garment(printed(prints.sequins, 1), heels, pumps(), toeJewels)],
    ['Lace-up sandals', [26, 74, 1], garment(LEATHER, heels, sandals({ laced: true }))],
]);

const accessories = [
    offer('bag', 2, [270], {}, [
        ['Top-handle bag', [49, 2, 65, 26, 20], garment(LEATHER, handheld.handbag)],
        ['Quilted chain bag', [2, 33, 1, 79], garment(printed(prints.quilted, 0.7), handheld.chainBag)],
        ['Straw tote', [74, 65], garment(printed(prints.quilted), handheld.tote)],
        ['Pearl moon bag', [64, 72, 46], garment(LEATHER, handheld.roundBag)],
        ['Bouquet', [69, 49, 36, 32], piece(handheld.bouquet)],
    ]),
    offer('hat', 12, [320], {}, [
        ['Sun hat', [52, 1, 2, 33], garment(PLAIN, headwear.sunHat)],
        ['Beret', [49, 2, 65, 78], garment(PLAIN, headwear.beret)],
        ['Fedora', [75, 2, 46], garment(PLAIN, headwear.fedora)],
    ]),
    offer('coronet', 8, [315], {}, [
        ['Tiara', [31, 49, 10, 63], piece(headwear.tiara)],
        ['Flower crown', [69, 36, 55, 20], piece(headwear.flowerCrown)],
    ]),
    offer('hairpin', 42, [312], {}, [['Satin bow', [49, 33, 2, 20], piece(headwear.hairBow)]]),
    offer('sunglasses', 21, [290], {}, [
        ['Cat-eye shades', [2, 49, 1], piece(headwear.glasses('catEye'))],
        ['Aviators', METALS, piece(headwear.glasses('aviator', { rim: 0.9 }))],
        ['Round spectacles', [74, 2, 76], piece(headwear.glasses('round', { rim: 0.9, tinted: false }))],
    ]),
    offer('earrings', 10, [305], {}, [
        ['Hoops', METALS, piece(headwear.hoops)],
        ['Pearl drops', [65, 64, 50], piece(headwear.pearlDrops)],
        ['Chandeliers', JEWELS, piece(headwear.chandeliers)],
    ]),
    offer('necklace', 13, [255], {}, [
        ['String of pearls', [65, 64, 50], piece(jewellery.pearls(0.1, 0.45))],
        ['Teardrop pendant', JEWELS, piece(jewellery.pendant)],
        ['Gala necklace', JEWELS, piece(jewellery.riviere)],
        ['Velvet choker', [2, 46, 42], piece(jewellery.choker)],
    ]),
    offer('scarf', 16, [265], {}, [['Silk neckerchief', [49, 68, 30, 33], piece(jewellery.neckerchief)]]),
    offer('belt', 5, [160], {}, [
        ['Buckled belt', [2, 25, 1, 49], garment(LEATHER, band(3.9, 4.18, 4.2), buckle(4.14))],
        ['Satin sash', [10, 2, 74, 20], garment(SATIN, band(3.72, 4.2, 4.2), bowAt(4.05, -0.3, 1.6))],
    ]),
    offer('bracelet', 6, [170], {}, [
        ['Bangles', [74, 76, 54], piece(jewellery.bangles)],
        ['Pearl bracelet', [65, 64], piece(jewellery.pearlBracelet)],
    ]),
    offer('gloves', 11, [136], { focus: 'hand' }, [
        ['Opera gloves', [1, 2, 49, 33], piece(handheld.gloves(2.3))],
        ['Lace gloves', [1, 2], garment(printed(prints.lace), handheld.gloves(5.6))],
    ]),
    offer('socks', 20, [115], { focus: 'legs' }, [
        ['Sheer stockings', [2, 18, 1], garment(PLAIN, stockings(1.2, 0.5))],
        ['Fishnets', [2, 46], garment(printed(prints.net), stockings(1.2, 0.08))],
        ['Over-knee socks', [1, 50, 33], garment(PLAIN, stockings(3, 1))],
    ]),
    offer('bathing', 63, [125], { covers: COVERS.both }, [
        [
            'Halter swimsuit',
            [13, 2, 54],
            garment(
                { sheen: 0.6 },
                briefs(),
                bodice('halter', { hem: 5.3, ease: 1 }),
                inColor(GOLD, band(3.95, 4.08, 1.5)),
            ),
        ],
        [
            'Retro bikini',
            [76, 42, 30],
            garment(
                printed(prints.dots),
                briefs({ rise: 4.5 }),
                straps(3),
                bodice('sweetheart', { hem: 2.85, ease: 1 }),
                bowAt(2, 0, 0.7),
            ),
        ],
    ]),
];

export const LADY_WEAR = [dresses, shirts, skirts, pants, coats, shoes, ...accessories].flat();
