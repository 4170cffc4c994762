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

export const BOY = new Body({
    feminine: false,
    head: { centre: [256, 116], angle: 2, scale: 1.06 },
    torso: new Tube(
        '175,222 184,277 186,307 193,347 202,410 200,450 195,495 193,535',
        '337,224 328,279 326,309 319,348 311,409 314,448 319,492 321,532',
    ),
    crotch: [257, 536],
    left: {
        neckline: points('227,145 227,180 219,197 197,209 174,221'),
        arm: new Tube(
            '173,220 150,256 146,316 142,375 139,412 143,468 146,505',
            '188,232 186,277 181,322 172,378 171,414 166,467 165,503',
        ),
        hand: { pose: 'relaxed', angle: -3, scale: 1.12, breadth: 1.2 },
        leg: new Tube(
            '195,495 193,535 191,620 193,690 191,718 189,745 183,790 187,870 188,932 182,958 171,985',
            '257,495 256,539 246,622 236,692 233,720 230,747 229,793 217,872 212,934 213,961 209,991',
        ),
        toe: [182, 1006],
    },
    right: {
        neckline: points('283,145 284,180 293,198 315,210 338,223'),
        arm: new Tube(
            '339,222 362,258 367,318 372,376 374,413 368,469 364,506',
            '324,234 326,279 332,324 342,380 342,415 345,467 345,504',
        ),
        hand: { pose: 'relaxed', angle: 5, scale: 1.12, breadth: 1.2 },
        leg: new Tube(
            '319,492 321,532 320,618 315,688 316,716 317,743 321,788 314,868 311,930 316,956 326,983',
            '257,495 258,539 265,620 272,690 274,718 276,745 275,791 284,870 287,932 285,959 288,989',
        ),
        toe: [314, 1004],
    },
});
