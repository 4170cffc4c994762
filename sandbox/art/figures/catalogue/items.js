import { APPEARANCE } from './appearance.js';
import { BOY_WEAR } from './boyWear.js';
import { LADY_WEAR } from './ladyWear.js';
import { PETS } from './pets.js';

/**
 * Everything that can be drawn.
 *
 * figure    "lady", "boy" or "pet"
 * kind      "appearance" or "wear"
 * category  a word such as "dress", which is also the slot: a figure has at most one item of each
 * type      the client's number for the category, as an appearance type or as that figure's wear type
 * num, name
 * colors    numbers of the client's palette, the best first; empty where there is no choice
 * sizes     2 for eyes and lips that come in two sizes, else 1
 * template  the layers' path below "img/model/", with the client's placeholders
 * indexes   the z of each layer, the front one first
 * covers    which underwear pictures it replaces (`COVERS`)
 * hides     which body parts it hides (`BODY_PARTS`)
 */
export const ITEMS = [...APPEARANCE, ...LADY_WEAR, ...BOY_WEAR, ...PETS];

export const itemsOf = (figure, category) =>
    ITEMS.filter((item) => item.figure === figure && item.category === category);

export const findItem = (figure, category, num) => itemsOf(figure, category)[num - 1];
