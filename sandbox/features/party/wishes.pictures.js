// The pictures of the seven kinds of gift: a garment for each of them, a sofa, a pet and their faces.

import { furnitureNamed, furnitureThumbSvg } from '#art/furniture/index.js';
import { thumbnailSvg } from '#art/figures/thumbnails.js';

const KINDS = {
    1: () => thumbnailSvg('lady', 'dress', 3, 42),
    2: () => thumbnailSvg('boy', 'shirt', 1, 20),
    3: () => furnitureThumbSvg(furnitureNamed('Shell Sofa'), 69),
    4: () => thumbnailSvg('pet', 'hat', 1, 13),
    5: () => thumbnailSvg('pet', 'body', 3, 1),
    6: () => thumbnailSvg('lady', 'hair', 4, 1),
    7: () => thumbnailSvg('boy', 'hair', 2, 1),
};

export default {
    'img/mobile/thumbs/party-planning/gifts-categories/{id}': ({ id }) => KINDS[id]?.(),
};
