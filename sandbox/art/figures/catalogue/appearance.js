// What the beauty salon offers. `type` is the client's number for the kind of feature.

import { BOY, LADY } from '../body/landmarks.js';
import { drawBody, SKIN_TONES } from '../body/skin.js';
import * as adornments from '../face/adornments.js';
import * as eyes from '../face/eyes.js';
import { BOY_LIPS, BOY_NOSES, drawLips, drawNose, LADY_LIPS, LADY_NOSES } from '../face/features.js';
import { BOY_HAIR } from '../hair/boyStyles.js';
import { drawBackHair, drawFrontHair } from '../hair/hair.js';
import { EXTENSIONS, LADY_HAIR } from '../hair/ladyStyles.js';
import { category, firstColors } from './category.js';

const HAIR_COLORS = { palette: 'hair', colors: [14, 2, 1, 15, 3, 4, 5, 16, 6, 7, 8, 9, 10, 13, 12, 11] };
const NATURAL_HAIR_COLORS = { palette: 'hair', colors: [14, 2, 1, 15, 3, 4, 16, 10] };
const JEWEL_COLORS = { palette: 'clothes', colors: [1, 30, 10, 31, 36] };
const INK_COLORS = { palette: 'clothes', colors: [2, 49, 53, 87] };
const ON_THE_EYES = '-e$eyes-s$sizeEye-c$color';

const skinOf = (tan) => SKIN_TONES[tan - 1];

/** Makes one figure's categories from a list of styles and the drawings that each style gives. */
const salonOf =
    (figure) =>
    (name, type, indexes, common, styles, ...drawings) =>
        category(
            { figure, kind: 'appearance', category: name, type, indexes, ...common },
            styles.map((style) => ({
                name: style.name,
                draw: drawings.map((draw) => (values) => draw(style, values)),
            })),
        );

function features(figure, body, styles) {
    const offer = salonOf(figure);
    const { feminine } = body;
    const sizes = feminine ? 2 : 1;
    const hairColors = feminine ? HAIR_COLORS : NATURAL_HAIR_COLORS;
    const lipColors = feminine ? [1, 9, 14, 13, 18, 2, 3, 11, 6, 5, 12, 15, 10, 7, 4, 20, 8, 19] : [9];
    return [
        offer('body', 4, [100], { variant: '-$part' }, SKIN_TONES, (skin, { part }) => drawBody(body, skin, part)),
        offer('nose', 3, [104], { variant: '-t$tan' }, styles.noses, (style, { tan }) =>
            body.onHead(drawNose(style, skinOf(tan))),
        ),
        offer(
            'eyes',
            1,
            [106],
            { variant: '-s$sizeEye-c$color', sizes, palette: 'eyes', colors: [1, 2, 5, 4, 6, 10, 3, 7, 8] },
            styles.eyes,
            (style, { color, sizeEye }) => body.onHead(eyes.drawEyes(style, { color, size: sizeEye, feminine })),
        ),
        offer(
            'lips',
            2,
            [108],
            { variant: '-s$sizeLips-c$color', sizes, palette: 'lips', colors: lipColors },
            styles.lips,
            (style, { color, sizeLips }) => body.onHead(drawLips(style, { color, size: sizeLips, feminine })),
        ),
        offer('eyebrows', 9, [109], hairColors, styles.brows, (style, { color }) =>
            body.onHead(eyes.drawBrows(style, color)),
        ),
        offer(
            'hair',
            5,
            [300, 5],
            hairColors,
            styles.hair,
            (style, { color }) => body.onHead(drawFrontHair(body, style, color)),
            (style, { color }) => body.onHead(drawBackHair(style, color)),
        ),
        offer('armtattoo', 19, [101], { ...INK_COLORS, focus: 'arm' }, [{ name: 'Climbing rose' }], (_, { color }) =>
            adornments.vine(body.left.arm, 1, 2.8, color),
        ),
    ];
}

function ladyMakeup() {
    const offer = salonOf('lady');
    const painted = (style, { color }) => LADY.onHead(style.draw(color));
    const onTheEyes = (draw) => (style, values) =>
        LADY.onHead(draw(style, { eyes: eyes.LADY_EYES[values.eyes - 1], size: values.sizeEye, color: values.color }));
    return [
        offer(
            'eyelashes',
            8,
            [107],
            { variant: ON_THE_EYES, palette: 'eyelashes', colors: firstColors(6) },
            eyes.LASHES,
            onTheEyes(eyes.drawLashes),
        ),
        offer(
            'eyeshadow',
            10,
            [105],
            { variant: ON_THE_EYES, palette: 'makeup', colors: [34, 15, 35, 16, 5, 19, 33, 6, 14, 24, 31, 21, 22] },
            eyes.EYE_SHADOWS,
            onTheEyes(eyes.drawEyeShadow),
        ),
        offer(
            'rouge',
            11,
            [102],
            { palette: 'rouge', colors: [17, 15, 14, 12, 9, 8, 5, 4] },
            adornments.ROUGES,
            painted,
        ),
        offer('freckles', 12, [103], { palette: 'rouge', colors: [3, 6, 5] }, adornments.FRECKLES, painted),
        offer('faceart', 26, [110], JEWEL_COLORS, adornments.FACE_ART, painted),
        offer('nosepiercing', 42, [111], JEWEL_COLORS, [{ name: 'Nose stud', draw: adornments.NOSE_STUD }], painted),
        offer('earpiercing', 41, [111], JEWEL_COLORS, [{ name: 'Three studs', draw: adornments.EAR_STUDS }], painted),
        offer(
            'navelpiercing',
            39,
            [111],
            { ...JEWEL_COLORS, focus: 'waist' },
            [{ name: 'Navel jewel' }],
            (_, { color }) => adornments.NAVEL_JEWEL(LADY, color),
        ),
        offer('legtattoo', 22, [101], { ...INK_COLORS, focus: 'calf' }, [{ name: 'Ankle vine' }], (_, { color }) =>
            adornments.vine(LADY.right.leg, 6.3, 7.8, color),
        ),
        offer('henna', 32, [101], { variant: '', focus: 'wrist' }, [{ name: 'Henna cuff' }], () =>
            adornments.hennaCuff(LADY.left.arm, 5.2),
        ),
        offer('extensions', 7, [4], { ...HAIR_COLORS, focus: 'torso' }, EXTENSIONS, (style, { color }) =>
            LADY.onHead(drawBackHair(style, color)),
        ),
    ];
}

export const APPEARANCE = [
    features('lady', LADY, {
        noses: LADY_NOSES,
        eyes: eyes.LADY_EYES,
        lips: LADY_LIPS,
        brows: eyes.LADY_BROWS,
        hair: LADY_HAIR,
    }),
    ladyMakeup(),
    features('boy', BOY, {
        noses: BOY_NOSES,
        eyes: eyes.BOY_EYES,
        lips: BOY_LIPS,
        brows: eyes.BOY_BROWS,
        hair: BOY_HAIR,
    }),
    salonOf('boy')('beard', 44, [107], NATURAL_HAIR_COLORS, adornments.BEARDS, (style, { color }) =>
        BOY.onHead(style.draw(color)),
    ),
].flat(2);
