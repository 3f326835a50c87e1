"""The motifs from which icons, toolbar buttons and tree images are composed."""

from .picture import box, frame, grid, paint

LETTERS = {
    "A": grid("""
        .kkkk.
        kk..kk
        kk..kk
        kkkkkk
        kk..kk
        kk..kk
        kk..kk
    """),
    "C": grid("""
        .kkkk.
        kk..kk
        kk....
        kk....
        kk....
        kk..kk
        .kkkk.
    """),
    "H": grid("""
        kk..kk
        kk..kk
        kk..kk
        kkkkkk
        kk..kk
        kk..kk
        kk..kk
    """),
    "S": grid("""
        .kkkkk
        kk....
        kk....
        .kkkk.
        ....kk
        ....kk
        kkkkk.
    """),
    "2": grid("""
        .kkkk.
        kk..kk
        ....kk
        ...kk.
        ..kk..
        .kk...
        kkkkkk
    """),
}

ARROW_RIGHT = grid("""
    ...n...
    ...nn..
    nnnnbn.
    nbbbbbn
    nnnnbn.
    ...nn..
    ...n...
""")
ARROW_LEFT = ARROW_RIGHT.mirrored()
ARROW_DOWN = grid("""
    ..eee..
    ..ele..
    ..ele..
    eeeleee
    .ellle.
    ..ele..
    ...e...
""")

ERROR = grid("""
    ...mmmmm...
    ..mrrrrrm..
    .mrrrrrrrm.
    mrrwwrwwrrm
    mrrwwwwwrrm
    mrrrwwwrrrm
    mrrwwwwwrrm
    mrrwwrwwrrm
    .mrrrrrrrm.
    ..mrrrrrm..
    ...mmmmm...
""")

CHAIN = grid("""
    .tttt..tttt.
    tyyyyttyyyyt
    ty.dddddd.yt
    ty.dddddd.yt
    tyyyyttyyyyt
    .tttt..tttt.
""")

BUG = grid("""
    ...k.....k...
    ....k...k....
    ....kkkkk....
    k...kkkkk...k
    .k.mmmmmmm.k.
    ..mrwrmrrrm..
    ..mwrrmrrrm..
    kkmrkrmrkrmkk
    ..mrrrmrrrm..
    ..mrkrmrkrm..
    .k.mrrmrrm.k.
    k...mmmmm...k
""")

SHIELD = grid("""
    .....pp.....
    ..pppppppp..
    pppppppppppp
    pppppppppwwp
    ppppppppwwwp
    ppwwpppwwwpp
    ppwwwpwwwppp
    pppwwwwwpppp
    .pppwwwpppp.
    .ppppwppppp.
    ..pppppppp..
    ...pppppp...
    .....pp.....
""")

CONSOLE = grid("""
    nnnnnnnnnnnnnn
    nbbbbbbbbbbwbn
    nnnnnnnnnnnnnn
    nkkkkkkkkkkkkn
    nkwwkkkkkkkkkn
    nkkwwkkkkkkkkn
    nkkkwwkkkkkkkn
    nkkwwkkkkkkkkn
    nkwwkkwwwwwkkn
    nkkkkkkkkkkkkn
    nnnnnnnnnnnnnn
""")

BRICKS = grid("""
    ...mmmmmmmmm...
    ...mwwwmwwwm...
    ...mooomooom...
    .mmmmmmmmmmmmm.
    .mwwwmwwwmwwwm.
    .mooomooomooom.
    mmmmmmmmmmmmmmm
    mwwmwwwmwwwmwwm
    moomooomooomoom
    mmmmmmmmmmmmmmm
""")

FOLDER = grid("""
    .ttttt........
    tyyyyyt.......
    tttttttttttttt
    twwwwwwwwwwwyt
    twyyyyyyyyyyot
    twyyyyyyyyyyot
    twyyyyyyyyyyot
    twyyyyyyyyyyot
    twyyyyyyyyyyot
    tyooooooooooot
    tttttttttttttt
""")

TOOLBOX = grid("""
    .....dddddd.....
    .....d....d.....
    .mmmmmmmmmmmmmm.
    mrwwwwwwwwwwwwrm
    mrrrrrrrrrrrrrrm
    mmmmmmmyymmmmmmm
    mrrrrrmyymrrrrrm
    mrrrrrmmmmrrrrrm
    mrrrrrrrrrrrrrrm
    mrrrrrrrrrrrrrrm
    mmmmmmmmmmmmmmmm
""")

CUBE = grid("""
    .....nn.....
    ...nnwwnn...
    .nnwwwwwwnn.
    nnwwwwwwwwnn
    ncnnwwwwnnbn
    ncccnnnnbbbn
    nccccnbbbbbn
    nccccnbbbbbn
    nccccnbbbbbn
    .nnccnbbbnn.
    ...nnnbnn...
    .....nn.....
""")


def letter(character, colour):
    return LETTERS[character].recoloured("k", colour)


def page(width, height, fold=3):
    """A blank sheet whose top right corner is folded over."""

    def pixel(x, y):
        beyond_fold = x - y - (width - 1 - fold)
        if beyond_fold > 0:
            return "."
        in_corner = x >= width - 1 - fold and y <= fold
        on_crease = in_corner and (beyond_fold == 0 or x == width - 1 - fold or y == fold)
        return "d" if on_crease or x in (0, width - 1) or y in (0, height - 1) else "w"

    return paint(width, height, pixel)


def lines(colour, *lengths, pitch=2):
    """Lines of text, too small to read."""
    picture = box(max(lengths), (len(lengths) - 1) * pitch + 1)
    for row, length in enumerate(lengths):
        picture = picture.add(box(length, 1, colour), 0, row * pitch)
    return picture


def sliders(width, knob_width, knob_height):
    """Three slide controls, the sign for options."""
    pitch = knob_height + 1
    picture = box(width, 3 * pitch - 1)
    for row, fifths in enumerate((1, 4, 2)):
        picture = picture.add(box(width, 1, "d"), 0, row * pitch + knob_height // 2)
        knob = frame(knob_width, knob_height, "n", "b")
        picture = picture.add(knob, (width - knob_width) * fifths // 5, row * pitch)
    return picture
