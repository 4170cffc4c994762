// The logo parts that a club may choose, as the client's sheet "Icons/ClubsLogos" draws them: a back of 6 designs
// in 8 colours, a front of 12 designs in 4.

const range = (count) => Array.from({ length: count }, (_, index) => index + 1);

export const BACKS = range(6).map((num) => ({ id: `back${num}`, name: 'back', num, colors: range(8) }));
export const FRONTS = range(12).map((num) => ({ id: `front${num}`, name: 'front', num, colors: range(4) }));
