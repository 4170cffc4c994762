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

/** The colour in shadow. Shadows grow richer and lean toward plum, since grey ones look dirty. */
export function darker(color, amount) {
    const plum = [0.28, 0.14, 0.26];
    const values = channels(color);
    const strongest = Math.max(1, ...values);
    return fromChannels(
        values.map((value, i) => value * (1 - amount * (1 - plum[i])) * (value / strongest) ** (amount * 1.3)),
    );
}

/** The colour in bright light, which keeps its hue where `lighter` would wash it out. */
export function lit(color) {
    const values = channels(color);
    const strongest = Math.max(1, ...values);
    return mix(fromChannels(values.map((value) => (value * Math.min(255, strongest + 90)) / strongest)), WHITE, 0.4);
}

export const lighter = (color, amount) => mix(color, '#fffaf4', amount);

/** From 0 for black to 1 for white. */
export function lightness(color) {
    const [red, green, blue] = channels(color);
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255;
}

/** A colour that shows on the given one, for prints and trim. */
export const contrast = (color) => (lightness(color) > 0.72 ? mix(darker(color, 0.6), '#b0487c', 0.45) : IVORY);
