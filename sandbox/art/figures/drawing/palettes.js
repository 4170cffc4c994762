// The colours behind the client's colour numbers, which start at 1, so that a swatch matches its picture.

const palette = (text) =>
    text
        .trim()
        .split(/\s+/)
        .map((hex) => `#${hex}`);

const PALETTES = {
    clothes: palette(`
        ffffff 000000 00acee 0153a5 005953 2e972e 8dc73f fff301 8125e8 f779b6
        d60266 9e0c0f ef1c25 f28e02 f36523 fff876 a3a3a3 523223 e294f7 98c4e9
        98e99c 745e51 efd0b1 4a5781 783b0f 9b6d31 476c43 9a7a61 b4491f fecc2b
        85e8ed fcecb1 ffbad7 aed376 d37576 bd83cf ccd2de 5b2fba 1a4a0c ab2b98
        354658 172b60 6bc498 963022 450f0f 6c0017 da9a2c fcc1b1 c10035 5e6170
        331a37 e1d2af 15567c 348ca0 ff998b f42279 1adb04 f665f7 9aefc4 defc23
        11eaf5 fa3c11 009c83 fcd9d6 fff0df e2fffc fff8cf 169dcc eb889a 934b4e
        f37d4f 74d3bf e9dd87 eccc82 d0b69f d94b7d 9ebdd1 ddaecc aea3c9 1d3110
        6c7904 6a5f39 779099 572e34 905d4a ff6f83 732b8f ca86b9 687da9`),
    hair: palette(`
        903d07 252422 a78c5d efd286 e2d0a8 84050e d31813 ff8418 e54b81 f3f3f1
        46c949 24a5df a03ac2 553d30 a46d46 624001`),
    lips: palette(`
        cd5151 ee6a7c f49ca8 ffc2cb be3977 d8659a f285b6 ba85c3 bd5f4e d96049
        f17f69 f5a494 9a0004 d42c31 ff6d72 d96838 000000 e00b3d 7f4329 f58bcc`),
    makeup: palette(`
        ffffff 000000 a3a3a3 4f6286 464646 ffcb2b fff875 ffa800 ba4f1c f26522
        b22e44 c80506 681726 e04d65 e48c8c 994781 c6409f d867b7 9268a6 3e2c66
        5a2fb9 142b5f 0885b4 7abde3 15567c 005952 299933 8dc73f 1a4a0b 301104
        0eaa9c 412b0a 825921 70493a 62271f`),
    rouge: palette(`
        530a2f 530a0c 552100 7d2d4f 8f4040 d26218 ee7220 e18a4f f2a572 e97dde
        d057c3 d05757 ef4343 f45799 f798c0 ffbad7 ff7373`),
    eyelashes: palette(`
        000000 182b60 0f3b2c 350765 774900 445070`),
    eyes: palette(`
        542108 175e2c 8dc73f 0c43a2 4fa1ff 79899c 282828 38196a 7c0002 bd6a00`),
};

// Pure black and white leave no room for shadows and highlights.
const PAINTABLE = { '#000000': '#231f29', '#ffffff': '#faf7f8' };

/** The paint for a colour number, or undefined when the palette has no such number. */
export function paletteColor(name, number) {
    const color = PALETTES[name][number - 1];
    return PAINTABLE[color] ?? color;
}
