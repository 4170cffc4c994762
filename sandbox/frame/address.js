/** Where this copy can be reached, known once it listens. */
export const address = {
    origin: '',
    get api() {
        return `${this.origin}/api?route=mobile/`;
    },
    get assets() {
        return `${this.origin}/assets/`;
    },
    get chat() {
        return `${this.origin}/chat/`;
    },
    get graphQL() {
        return `${this.origin}/graphql`;
    },
    /** The full address of a picture, for answers that carry one. */
    picture(path) {
        return this.assets + path;
    },
    /** The address of a web page that the game opens in the browser. */
    page(name) {
        return `${this.origin}/pages/${name}`;
    },
};
