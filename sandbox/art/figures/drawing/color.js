const channels = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));
const fromChannels = (values) => `#${values.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('')}`;

export const WHITE = '#ffffff';
export const INK = '#1d1119';
export const GOLD = '#e3b552';
export const SILVER = '#d5dae4';
export const IVORY = '#fbf5ee';

export function mix(first, second, amount) {
    const target = channels(second);
    return fromChannels(channels(first).map((value, i) => value + (target[i] - value) * amount));
}

/** The colour in shadow. Shadows lean toward plum, since grey ones look dirty. */
export function darker(color, amount) {
    const plum = [0.24, 0.12, 0.26];
    return mix(color, fromChannels(channels(color).map((value, i) => value * plum[i])), amount);
}

export const lighter = (color, amount) => mix(color, '#fffaf4', amount);

/** From 0 for black to 1 for white. */
export function lightness(color) {
    const [red, green, blue] = channels(color);
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255;
}

/** A colour that shows on the given one, for prints and trim. */
export const contrast = (color) => (lightness(color) > 0.72 ? mix(darker(color, 0.6), '#b0487c', 0.45) : IVORY);
