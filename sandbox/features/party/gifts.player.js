/** She has sent no gifts yet. */
export const fresh = () => ({ partyGifts: { sent: {}, nextAt: {} } });
