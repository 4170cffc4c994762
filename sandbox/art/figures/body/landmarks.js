// The one set of measurements that the skin and every garment are drawn from. Left and right are the viewer's:
// side -1 is left, side 1 is right. Torso rails run left, right; limb rails run outer, inner.

import { along, moved, points } from '../drawing/geometry.js';
import { placed } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';

export const PERSON_CANVAS = [0, 0, 512, 1024];

export const TORSO = { shoulder: 0, armpit: 1, bust: 2, ribs: 3, waist: 4, highHip: 5, hip: 6, crotch: 7 };
export const ARM = { shoulder: 0, armpit: 1, biceps: 2, elbow: 3, forearm: 4, wrist: 6 };
export const LEG = { hip: 0, crotch: 1, thigh: 2, knee: 4, calf: 6, ankle: 8, instep: 9, ball: 10 };

/** A standing pose, with the lookups that garments need. */
class Body {
    constructor(measurements) {
        Object.assign(this, measurements);
    }

    side(side) {
        return side < 0 ? this.left : this.right;
    }

    /** A point on the slope from the base of the neck (0) to the tip of the shoulder (1), lifted by `ease`. */
    shoulder(side, s, ease = 0) {
        return moved(along(this.side(side).neckline, 2 + 2 * s), side * ease * 0.4, -ease);
    }

    /** A point on the side of the neck, from the jaw (0) to its base (1). */
    neck(side, s, ease = 0) {
        return moved(along(this.side(side).neckline, 2 * s), side * ease, 0);
    }

    /** Places a drawing made in head units, whose origin lies between the eyes. */
    onHead(...content) {
        return placed(this.head.centre, this.head, content);
    }
}

/** Her weight is on the right leg, with that hand on the raised hip. */
export const LADY = new Body({
    feminine: true,
    head: { centre: [256, 127], angle: -4, scale: 1.06 },
    torso: new Tube(
        '196,229 203,272 198,302 208,334 220,380 206,427 193,480 191,517',
        '316,235 308,276 312,305 303,335 297,376 319,416 335,466 335,507',
    ),
    crotch: [263, 510],
    left: {
        neckline: points('240,160 241,194 233,212 213,221 194,227'),
        arm: new Tube(
            '194,227 177,256 173,312 167,368 158,406 152,456 148,489',
            '207,238 204,272 198,318 188,374 181,411 168,459 161,492',
        ),
        hand: { pose: 'relaxed', angle: 9, scale: 1.06, breadth: 0.95 },
        leg: new Tube(
            '193,480 191,517 202,605 216,677 218,708 214,738 203,786 201,862 196,919 190,950 181,977',
            '263,478 262,513 257,603 254,676 254,708 249,741 243,791 225,866 213,923 210,953 205,984',
        ),
        toe: [184, 1004],
    },
    right: {
        neckline: points('275,160 274,194 281,214 300,225 318,233'),
        arm: new Tube(
            '318,233 340,256 368,299 397,347 386,376 359,408 341,430',
            '304,243 308,276 345,315 370,347 366,362 346,397 331,421',
        ),
        hand: { pose: 'onHip', angle: 44, scale: 1.06, breadth: 0.95 },
        leg: new Tube(
            '335,466 335,507 322,598 306,668 303,699 301,729 303,776 288,854 280,913 282,945 286,974',
            '263,474 264,513 266,600 268,669 267,700 267,730 262,780 264,855 263,913 262,945 260,975',
        ),
        toe: [274, 1001],
    },
});

/** His weight is on the left leg, and the other hand rests at his pocket. */
export const BOY = new Body({
    feminine: false,
    head: { centre: [256, 116], angle: 4, scale: 1.06 },
    torso: new Tube(
        '177,227 186,281 188,311 195,350 204,408 198,445 191,488 190,527',
        '335,219 326,274 323,304 314,345 302,412 305,454 311,499 315,538',
    ),
    crotch: [251, 535],
    left: {
        neckline: points('227,145 227,181 219,199 198,213 176,226'),
        arm: new Tube(
            '176,226 155,262 151,320 147,380 144,416 148,472 152,509',
            '190,238 188,281 184,326 176,383 175,418 170,471 170,507',
        ),
        hand: { pose: 'curled', angle: -2, scale: 1.14, breadth: 1.18 },
        leg: new Tube(
            '191,488 190,527 196,615 206,686 207,714 206,742 203,787 211,868 214,930 208,956 198,983',
            '251,492 250,538 250,619 249,688 248,716 247,744 249,790 241,870 238,932 239,959 236,989',
        ),
        toe: [209, 1004],
    },
    right: {
        neckline: points('282,145 283,179 292,195 314,206 336,218'),
        arm: new Tube(
            '336,218 361,250 376,305 387,364 377,402 350,450 331,478',
            '322,230 324,274 342,314 357,362 349,388 330,438 315,467',
        ),
        hand: { pose: 'curled', angle: 32, scale: 1.14, breadth: 1.2 },
        leg: new Tube(
            '311,499 315,538 319,622 320,692 322,720 324,747 332,790 330,870 330,932 337,958 349,984',
            '251,497 252,540 264,626 277,697 281,725 283,752 286,796 300,874 306,935 306,962 311,991',
        ),
        toe: [338, 1007],
    },
});
