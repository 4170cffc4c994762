// Every helper returns markup that carries its own definitions, so any drawings can be joined into one document.

import { rounded } from './geometry.js';

let lastId = 0;
const newId = () => `@${lastId++}@`;

/** Numbers the ids afresh, so that the same picture is always the same text and can be cached by it. */
function withStableIds(markup) {
    const ids = new Map();
    return markup.replace(/@\d+@/g, (id) => ids.get(id) ?? ids.set(id, `d${ids.size}`).get(id));
}

/** Joins nested lists of markup, skipping what a false condition left out. */
export const join = (...parts) => parts.flat(Infinity).filter(Boolean).join('');

/** A document that shows the box [x, y, width, height] at `scale` pixels per unit. */
export function svgDocument([x, y, width, height], scale, ...content) {
    return (
        `<svg xmlns="http://www.w3.org/2000/svg" width="${Math.round(width * scale)}" ` +
        `height="${Math.round(height * scale)}" viewBox="${x} ${y} ${width} ${height}">` +
        `${withStableIds(join(content))}</svg>`
    );
}

const faded = (opacity) => (opacity < 1 ? ` fill-opacity="${rounded(opacity)}"` : '');

/** A paint is a colour, or what `linear`, `radial` and `tiled` return. */
function painted(paint, element) {
    if (typeof paint === 'string') return element(paint);
    const id = newId();
    return paint(id) + element(`url(#${id})`);
}

export const fill = (d, paint, opacity = 1) => painted(paint, (p) => `<path d="${d}" fill="${p}"${faded(opacity)}/>`);

export function stroke(d, color, width, opacity = 1, dashes = '') {
    return (
        `<path d="${d}" fill="none" stroke="${color}" stroke-width="${rounded(width)}" stroke-opacity="${opacity}" ` +
        `stroke-linecap="round" stroke-linejoin="round"${dashes && ` stroke-dasharray="${dashes}"`}/>`
    );
}

export function ellipse([x, y], rx, ry, paint, opacity = 1) {
    return painted(
        paint,
        (p) =>
            `<ellipse cx="${rounded(x)}" cy="${rounded(y)}" rx="${rounded(rx)}" ` +
            `ry="${rounded(ry)}" fill="${p}"${faded(opacity)}/>`,
    );
}

export const dot = (centre, radius, paint, opacity) => ellipse(centre, radius, radius, paint, opacity);

/** A soft spot of light or shade that needs no filter. */
export function glow(centre, rx, ry, color, opacity) {
    const falloff = [
        [0, color, 1],
        [0.35, color, 0.75],
        [0.7, color, 0.22],
        [1, color, 0],
    ];
    return ellipse(centre, rx, ry, radial(falloff), opacity);
}

const stopsOf = (stops) =>
    join(
        stops.map(
            ([offset, color, opacity = 1]) =>
                `<stop offset="${offset}" stop-color="${color}" stop-opacity="${opacity}"/>`,
        ),
    );

/** A gradient over the painted shape's own box, from the top down unless told otherwise. */
export function linear(stops, [x1, y1, x2, y2] = [0, 0, 0, 1]) {
    return (id) =>
        `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">${stopsOf(stops)}` +
        '</linearGradient>';
}

export function radial(stops, [x, y, radius] = [0.5, 0.5, 0.5]) {
    return (id) => `<radialGradient id="${id}" cx="${x}" cy="${y}" r="${radius}">${stopsOf(stops)}</radialGradient>`;
}

export function tiled(size, angle, ...content) {
    return (id) =>
        `<pattern id="${id}" width="${size}" height="${size}" patternUnits="userSpaceOnUse" ` +
        `patternTransform="rotate(${angle})">${join(content)}</pattern>`;
}

export const transformed = (transform, ...content) => `<g transform="${transform}">${join(content)}</g>`;
export const translucent = (opacity, ...content) => `<g opacity="${opacity}">${join(content)}</g>`;
export const flipped = (...content) => transformed('scale(-1 1)', content);

/** The drawing and its mirror image about x = 0. */
export const mirrored = (...content) => join(content, flipped(content));

export function placed([x, y], { angle = 0, scale = 1 }, ...content) {
    return transformed(`translate(${rounded(x)} ${rounded(y)}) rotate(${rounded(angle)}) scale(${scale})`, content);
}

/** Shows the content only inside the outline, or inside any of a list of outlines. */
export function clipped(outlines, ...content) {
    const id = newId();
    const paths = [outlines].flat().map((d) => `<path d="${d}"/>`);
    return `<clipPath id="${id}">${join(paths)}</clipPath><g clip-path="url(#${id})">${join(content)}</g>`;
}

/** Shows the content only outside the outlines and the line that is drawn around them. */
export function without(outlines, ...content) {
    const id = newId();
    const area = 'x="-300" y="-300" width="1100" height="1400"';
    const holes = outlines.map((d) => fill(d, '#000') + stroke(d, '#000', 0.7));
    return (
        `<mask id="${id}" maskUnits="userSpaceOnUse" ${area}><rect ${area} fill="#fff"/>${join(holes)}</mask>` +
        `<g mask="url(#${id})">${join(content)}</g>`
    );
}

function filtered(margin, primitives, content) {
    const id = newId();
    const markup = join(content);
    return (
        markup &&
        `<filter id="${id}" x="${-margin}" y="${-margin}" width="${1 + 2 * margin}" ` +
            `height="${1 + 2 * margin}" color-interpolation-filters="sRGB">${primitives}</filter>` +
            `<g filter="url(#${id})">${markup}</g>`
    );
}

export const blurred = (radius, ...content) => filtered(0.3, `<feGaussianBlur stdDeviation="${radius}"/>`, content);

/** Gives a flat drawing volume: shade creeps in from its edges, most from the side away from the light. */
export function modelled({ shade, depth, strength }, ...content) {
    return filtered(
        0.15,
        `<feGaussianBlur in="SourceAlpha" stdDeviation="${depth}"/>` +
            `<feOffset dx="${rounded(-depth * 0.55)}" result="lit"/>` +
            `<feFlood flood-color="${shade}" flood-opacity="${strength}"/><feComposite in2="lit" operator="out"/>` +
            '<feComposite in2="SourceGraphic" operator="atop"/>',
        content,
    );
}

/** Lets a close-up fade toward the edges of its box instead of being cut off by them. */
export function fadingOut([x, y, width, height], ...content) {
    const id = newId();
    const window = fill(
        `M${x},${y}h${width}v${height}h${-width}Z`,
        radial(
            [
                [0.8, '#fff'],
                [1, '#000'],
            ],
            [0.5, 0.5, 0.51],
        ),
    );
    return `<mask id="${id}">${window}</mask><g mask="url(#${id})">${join(content)}</g>`;
}
