/** Nothing bought or hired for a planning yet, and empty carts. */
export const fresh = () => ({ planningStores: { carts: {}, bought: {} } });

export const presets = {
    /** Three of the four decorations of her planning are hired: one more finishes the step. */
    'planning-decorations-hired': (player) => {
        player.planningStores.bought.hiredecorations = [9221, 9222, 9223].map((id) => ({ id, color: 65 }));
    },
};
