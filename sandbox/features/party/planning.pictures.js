// The planning's own pictures: the backgrounds of the invitation cards, each a paper of its own colour with a
// border and a motif in its corners.

const PAPERS = {
    1: { from: '#FFF1F6', to: '#F8BBD0', ink: '#BC0C78', motif: 'heart' },
    2: { from: '#FFF8E6', to: '#F5D9A0', ink: '#B07A12', motif: 'star' },
    3: { from: '#F3EDFF', to: '#C9B6F2', ink: '#5B3A9E', motif: 'glint' },
    4: { from: '#EAF8F1', to: '#A8DCC3', ink: '#2E7D5B', motif: 'leaf' },
};

const MOTIFS = {
    heart: 'M0 9C-4 6-10 2-10-3.4A5.4 5.4 0 0 1 0-6A5.4 5.4 0 0 1 10-3.4C10 2 4 6 0 9Z',
    star: 'M0-10 3-3.7 9.8-2.8 4.8 2 6 8.8 0 5.5-6 8.8-4.8 2-9.8-2.8-3-3.7Z',
    glint: 'M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z',
    leaf: 'M-10 6C-8-6 2-10 10-10C10-2 6 8-6 10C-4 4 0 0 4-4C-2 0-6 2-10 6Z',
};

const WIDTH = 768;
const HEIGHT = 512;

function motifs(paper) {
    const spots = [[64, 64, 2.6], [704, 64, 2.6], [64, 448, 2.6], [704, 448, 2.6], [140, 40, 1.2], [628, 472, 1.2],
        [40, 150, 1.4], [728, 362, 1.4], [384, 46, 1.6], [384, 466, 1.6]];
    return spots
        .map(([x, y, scale]) => `<path d="${MOTIFS[paper.motif]}" transform="translate(${x} ${y}) scale(${scale})" fill="${paper.ink}" opacity=".55"/>`)
        .join('');
}

function cardBackground(id) {
    const paper = PAPERS[id];
    if (!paper) return undefined;
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">
        <defs><linearGradient id="p" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${paper.from}"/><stop offset="1" stop-color="${paper.to}"/></linearGradient>
        <radialGradient id="h" cx=".5" cy=".45" r=".6"><stop offset="0" stop-color="#FFFFFF" stop-opacity=".85"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>
        <rect width="${WIDTH}" height="${HEIGHT}" fill="url(#p)"/>
        <rect width="${WIDTH}" height="${HEIGHT}" fill="url(#h)"/>
        <rect x="20" y="20" width="${WIDTH - 40}" height="${HEIGHT - 40}" rx="26" fill="none" stroke="${paper.ink}" stroke-width="4" opacity=".6"/>
        <rect x="32" y="32" width="${WIDTH - 64}" height="${HEIGHT - 64}" rx="18" fill="none" stroke="#F5C451" stroke-width="3"/>
        ${motifs(paper)}
    </svg>`;
}

export default {
    'img/layout/party-center/invitations/background-{id}': ({ id }) => cardBackground(Number(id)),
};
