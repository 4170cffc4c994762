// The paints of every picture that is not a figure or furniture: the client's own metals and the look's colours,
// put together as moods, so that a stage, a chest and a card drawn for one feature match those of another.

import { darker, lighter, mix } from '../figures/drawing/color.js';
import { linear, radial } from '../figures/drawing/svg.js';

/** The client's gradient paints, light to dark, as its icon sheets use them. */
export const METALS = {
    gold: ['#FFF0B3', '#FBC94D', '#DE8F1F'],
    silver: ['#FFFFFF', '#D5DAE8', '#939BB8'],
    bronze: ['#FBD2AE', '#DB8F55', '#A3552B'],
    pink: ['#FF8CC6', '#FF2E93', '#C80F78'],
    violet: ['#C9A0FF', '#9655E6', '#5F2BA8'],
    green: ['#8BF0B0', '#27C274', '#0B8A55'],
    ice: ['#D9F6FF', '#6CCBF7', '#2F8BDB'],
    red: ['#FF8A8A', '#F0364F', '#B5123A'],
    amber: ['#FFE27A', '#FFA62B', '#F26A1B'],
    blush: ['#FFFFFF', '#FFE6F2', '#F7BFDC'],
    plum: ['#8548AD', '#5B307C', '#38134F'],
    teal: ['#8FF2EA', '#22BFC4', '#0E8199'],
};

/** The look's values, for what a picture shares with the screens around it. */
export const LOOK = {
    abyss: '#14001A',
    plum: '#230023',
    grape: '#3D1252',
    violet: '#5B307C',
    purple: '#721E7A',
    orchid: '#8548AD',
    magenta: '#BF16AD',
    pink: '#FF0084',
    rose: '#FF8CC6',
    blush: '#FFF1F8',
    petal: '#FBDDEE',
    lilac: '#F0E2F6',
    cream: '#FFF0BE',
    gold: '#FBC94D',
    amber: '#E39A26',
};

/**
 * A mood: the sky from top to bottom, the floor, the light that falls on the scene, the metal of its ornaments and
 * the colour of its sparkles. Every builder takes one by name.
 */
export const MOODS = {
    gala: {
        sky: ['#2A0A4A', '#8A1F86', '#F06AA8'],
        floor: '#3D1252',
        light: '#FFD9A0',
        metal: 'gold',
        sparkle: LOOK.cream,
    },
    rose: {
        sky: ['#7A1B5E', '#E0569A', '#FFC2DC'],
        floor: '#9E2F6E',
        light: '#FFF1F8',
        metal: 'gold',
        sparkle: '#FFFFFF',
    },
    night: {
        sky: ['#14001A', '#3D1252', '#721E7A'],
        floor: '#230023',
        light: '#C9A0FF',
        metal: 'silver',
        sparkle: '#F0E2F6',
    },
    garden: {
        sky: ['#0E5E58', '#3FB59A', '#D9F6E4'],
        floor: '#2E6B3F',
        light: '#FFF6D8',
        metal: 'gold',
        sparkle: '#FFFBE6',
    },
    ocean: {
        sky: ['#10295E', '#2F8BDB', '#BDEBFF'],
        floor: '#1A3C7A',
        light: '#D9F6FF',
        metal: 'silver',
        sparkle: '#FFFFFF',
    },
    sunset: {
        sky: ['#4A0F3A', '#E0507A', '#FFC27A'],
        floor: '#6B1E3F',
        light: '#FFE2B0',
        metal: 'amber',
        sparkle: LOOK.cream,
    },
};

export const moodOf = (name) => MOODS[name] ?? MOODS.gala;

/** A metal as the client paints it: light at the upper left, dark at the lower right. */
export const metal = (name) =>
    linear(
        METALS[name].map((color, i) => [i / 2, color]),
        [0.2, 0, 0.6, 1],
    );

/** The outline of a shape of that metal, as dark as the sheets draw theirs. */
export const rim = (name) => darker(METALS[name][2], 0.45);

/** The mood's sky, from the top down. */
export const sky = ({ sky: colors }) => linear(colors.map((color, i) => [i / (colors.length - 1), color]));

/** Lighter at the middle than at the edges: a floor or a table under a light. */
export const pool = (color) =>
    radial(
        [
            [0, lighter(color, 0.25)],
            [0.7, color],
            [1, darker(color, 0.35)],
        ],
        [0.5, 0.3, 0.75],
    );

/** A colour between two of the mood's, for what stands in its sky. */
export const haze = (mood, amount = 0.5) => mix(mood.sky[1], mood.sky[2], amount);
