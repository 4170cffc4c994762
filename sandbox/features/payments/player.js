/** `transactions` are the store's transactions that have been credited. */
export const fresh = () => ({ transactions: [] });
