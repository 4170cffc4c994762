const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#039;' };

/** A text that a player wrote, as the server stores and sends it where the client decodes entities. */
export const htmlEncoded = (text) => text.replace(/[&<>"']/g, (character) => ENTITIES[character]);
