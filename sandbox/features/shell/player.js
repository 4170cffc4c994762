/** Features queue `{ type, data }` in `notices`, and what the home screen is to hand over in `pendingGifts`. */
export const fresh = () => ({ notices: [], pendingGifts: [] });
