import { along, between, brush, curve, points, ribbon, shape } from '../drawing/geometry.js';
import { ARM } from './landmarks.js';

// In hand units: the wrist is the origin, the fingers point down and the thumb is on the side of positive x.
const POSES = {
    relaxed: {
        palm: '-6.4,-5! -7.4,10 -8.8,24 -8.2,32! 0,35 8.2,31! 9.4,16 6.4,-5!',
        fingers: ['-6.2,27 -8,42 -5.8,55', '-2.6,29 -3.4,48 0.4,63', '1.6,29 1.2,49 5.4,66', '5.4,27 6.2,46 10.4,61'],
        thumb: '3.5,6 9.5,22 12.5,40',
    },
    curled: {
        palm: '-6.4,-5! -7.6,10 -9.4,24 -8.6,32! 0,35 8.2,31! 9.4,16 6.4,-5!',
        fingers: ['-6.8,26 -7.8,38 -4.6,46', '-2.8,28 -3.4,43 1,52', '1.4,28 1.2,44 5.6,53', '5.4,26 6,41 10,49'],
        thumb: '3.5,6 9.6,20 12,35',
    },
    onHip: {
        palm: '-6.6,-5! -7.6,9 -10,22 -9.6,30! 0,33 9.4,28! 8.6,13 6.6,-5!',
        fingers: ['-7,24 -10.6,39 -11.6,52', '-2.8,27 -4,45 -2.6,61', '1.8,27 1.2,46 2.6,64', '6,24 7.6,42 11,58'],
        thumb: '3,4 9.5,14 14,26',
    },
};

/** The outlines of one hand on the canvas: all of them, the fingers alone, and the nails. */
export function handOf(body, side) {
    const { arm, hand } = body.side(side);
    const { palm, fingers, thumb } = POSES[hand.pose];
    const [x0, y0] = arm.at(ARM.wrist, 0);
    const [cos, sin] = [Math.cos, Math.sin].map((f) => f((hand.angle * Math.PI) / 180) * hand.scale);
    const breadth = hand.breadth ?? 1;
    const place = (text) =>
        points(text).map(([x, y, sharp]) => {
            const across = -side * x * breadth;
            return [x0 + across * cos - y * sin, y0 + across * sin + y * cos, sharp];
        });
    const digit = (line, width) =>
        ribbon(line, (s) => width * breadth * hand.scale * (1 - 0.3 * s - 0.25 * s ** 8), 10);
    const lines = fingers.map(place);
    return {
        outlines: [shape(place(palm)), digit(place(thumb), 7), ...lines.map((line) => digit(line, 5.6))],
        creases: lines
            .slice(1)
            .map((line, i) => curve([0.35, 0.8, 1.3].map((t) => between(along(line, t), along(lines[i], t), 0.5)))),
        nails: lines.map((line) => brush([along(line, 1.62), along(line, 2.12)], 3)),
    };
}
