import { flatDrawing } from '#art/figures/flats.js';
import { layerSvg } from '#art/figures/layers.js';
import { thumbnailSvg } from '#art/figures/thumbnails.js';

export default {
    // A pet's body arrives with a slash to spare, since the client cuts "img/model" from its path and puts it back.
    'img/model/{path...}': ({ path }) => layerSvg(path.replace(/^\/+/, '')),

    'img/thumbs/{figure}/{category}-{num}-c{color}': ({ figure, category, num, color }) =>
        thumbnailSvg(figure, category, Number(num), Number(color)),

    'img/flat/{figure}/{view}/{look}': ({ figure, view, look }) => flatDrawing(figure, view, look),
};
