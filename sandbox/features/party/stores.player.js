/** Nothing bought or hired for a planning yet, and empty carts. */
export const fresh = () => ({ planningStores: { carts: {}, bought: {} } });
