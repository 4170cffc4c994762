import { DEFAULTS, findFurniture, furnitureSvg, furnitureThumbSvg } from '#art/furniture/index.js';

const inColor =
    (draw) =>
    ({ id, color }) => {
        const item = findFurniture(Number(id));
        return item?.colors.includes(Number(color)) && draw(item, Number(color));
    };

const builtIn = ({ item, color }) => furnitureSvg(item, color);

export default {
    'img/apartment/items/{id}-c{color}': inColor(furnitureSvg),
    'img/thumbs/furniture/{id}-c{color}': inColor(furnitureThumbSvg),
    'img/apartment/floor/default_new': () => builtIn(DEFAULTS.floor),
    'img/apartment/wallpaper/default_new': () => builtIn(DEFAULTS.wallpaper),
    'img/apartment/view/view-1-1': () => builtIn(DEFAULTS.view),
};
