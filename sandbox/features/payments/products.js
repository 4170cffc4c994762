/** The diamonds in each pack. */
export const PACKS = { pack1: 40, pack2: 110, pack4: 240, pack5: 520, pack6: 1400, pack8: 3000 };
