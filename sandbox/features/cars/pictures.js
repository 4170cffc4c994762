import { carSvg } from './drawing.js';

export default {
    'img/cars/{model}-c{color}': ({ model, color }) => carSvg(model, Number(color), 1.5),
    'img/cars/thumbs/{model}-c{color}': ({ model, color }) => carSvg(model, Number(color), 0.5),
};
