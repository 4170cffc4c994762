import { garment } from '../garments/cloth.js';
import { beret, flowerCrown, glasses, tiara } from '../garments/headwear.js';
import { dots, stardust, stripes, tartan } from '../garments/prints.js';
import { drawBunny, drawKitten, drawPuppy } from '../pets/animals.js';
import { bandana, borrowed, collar, earBow, jumper, neckBow, pearlCollar, tutu } from '../pets/clothes.js';
import { category, wardrobeOf } from './category.js';

const offer = wardrobeOf('pet', {});
const piece = (drawing, print) => garment({ print }, drawing);

export const PETS = [
    category({ figure: 'pet', kind: 'appearance', category: 'body', type: 4, indexes: [100], palette: 'clothes' }, [
        { name: 'Kitten', colors: [47, 17, 65, 50], draw: ({ color }) => drawKitten(color) },
        { name: 'Puppy', colors: [74, 26, 65, 22], draw: ({ color }) => drawPuppy(color) },
        { name: 'Bunny', colors: [1, 75, 37, 28], draw: ({ color }) => drawBunny(color) },
    ]),
    offer('accessory', 1, [150], {}, [
        ['Bandana', [13, 68, 30], piece(bandana, dots)],
        ['Bow tie', [49, 42, 10], piece(neckBow)],
    ]),
    offer('glasses', 2, [170], {}, [
        ['Film-star shades', [10, 2, 1], piece(borrowed(glasses('catEye'), 2.1, 0))],
        ['Round spectacles', [74, 2], piece(borrowed(glasses('round', { rim: 1.2, tinted: false }), 2, 0))],
    ]),
    offer('hat', 3, [180], {}, [
        ['Tiara', [10, 31, 49], piece(borrowed(tiara, 1.5, 12))],
        ['Beret', [49, 42, 33], piece(borrowed(beret, 1.15, -14))],
        ['Flower crown', [69, 36, 20], piece(borrowed(flowerCrown, 1.5, 14))],
    ]),
    offer('leash', 5, [140], {}, [
        ['Studded collar', [49, 4, 10], piece(collar)],
        ['Pearl collar', [10, 31, 63], piece(pearlCollar)],
    ]),
    offer('ribbon', 6, [175], {}, [['Ear bow', [10, 13, 20, 36], piece(earBow)]]),
    offer('shirt', 7, [120], {}, [
        ['Sailor jumper', [42, 76, 63], piece(jumper, stripes)],
        ['Tartan jumper', [49, 27], piece(jumper, tartan)],
    ]),
    offer('skirt', 9, [130], {}, [['Tutu', [33, 79, 31], piece(tutu, stardust)]]),
].flat();
