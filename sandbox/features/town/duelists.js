// A lady as the duels of the arena and the pageant give her: her lady, her picture and her club.

/** A logo object of the duels: "1" the big part, "2" the small one with its place. */
function logoOf(club) {
    const { big, small } = club.logo;
    return {
        1: { name: big.name, num: String(big.num), color: String(big.color) },
        2: { name: small.name, num: String(small.num), color: String(small.color), top: String(small.top), left: String(small.left) },
    };
}

const guildOf = (club) => (club ? { name: club.name, logo: logoOf(club) } : {});

export const duelistRecord = ({ id, playerId, name, level, avatar, club }) => ({
    lady: { id: String(id), player_id: String(playerId), name, level: String(level) },
    info: { avatar },
    guild: guildOf(club),
});
