/** No party room has been saved yet; each opens as its party brings it. */
export const fresh = () => ({ partyRoom: { rooms: {}, decoration: { placed: [], saves: 0 }, photos: [] } });
