"""The icons, each as a list of its sizes."""

from .picture import box, frame, grid
from .shapes import CHAIN, CUBE, ERROR, FOLDER, TOOLBOX, letter, lines, page, sliders

_SMALL_PAGE = box(16, 16).add(page(14, 16), 1, 0)
_LARGE_PAGE = box(32, 32).add(page(26, 32, fold=7), 3, 0)

_SMALL_V = grid("""
    ww....yy
    ww....yy
    .ww..yy.
    .ww..yy.
    ..wwyy..
    ..wwyy..
    ...wy...
""")


def _large_v(stroke):
    """The two-coloured V of the logo; its size follows from the width of its strokes."""
    steps = stroke * 3 // 2 + 1
    width = 2 * (steps - 1) + stroke + stroke % 2
    picture = box(width, 2 * steps + 1)
    for y in range(picture.height):
        x = min(y // 2, steps - 1)
        picture = picture.add(box(stroke, 1, "y"), width - stroke - x, y)
        picture = picture.add(box(stroke, 1, "w"), x, y)
    return picture


def _logo(size, mark):
    """A chip with a V on it."""
    unit = size // 16
    pin_length = unit + 1
    body = size - 2 * pin_length
    picture = box(size, size)
    for place in range(3 * unit, 13 * unit, 3 * unit):
        picture = picture.add(box(size, unit, "t"), 0, place).add(box(unit, size, "t"), place, 0)
    face = box(body, body, "n")
    if unit > 1:
        face = face.add(frame(body - 2, body - 2, "b", "n"), 1, 1)
    return picture.add(face.add(mark.centred(body, body), 0, 0), pin_length, pin_length)


def _for_tabs(small, large):
    """The tab controls show their icons at 18 pixels, where a scaled image would blur."""
    return [small, small.centred(18, 18), large]


def _source_file(character, colour):
    mark = letter(character, colour)
    small = _SMALL_PAGE.add(mark, 5, 4).add(box(14, 3, colour), 1, 13)
    large = _LARGE_PAGE.add(mark.doubled(), 10, 9).add(box(26, 6, colour), 3, 26)
    return _for_tabs(small, large)


def _link_file():
    small = _SMALL_PAGE.add(CHAIN, 2, 5).add(box(14, 3, "o"), 1, 13)
    large = _LARGE_PAGE.add(CHAIN.doubled(), 4, 11).add(box(26, 6, "o"), 3, 26)
    return _for_tabs(small, large)


def _listing_file():
    small = _SMALL_PAGE.add(lines("r", 2, 2, 2, 2), 3, 5).add(lines("d", 7, 5, 7, 4), 6, 5)
    large = _LARGE_PAGE.add(lines("r", *[4] * 5, pitch=3), 6, 10)
    large = large.add(lines("d", 14, 10, 14, 8, 12, pitch=3), 12, 10)
    return _for_tabs(small.add(box(14, 3, "d"), 1, 13), large.add(box(26, 6, "d"), 3, 26))


def _text_file():
    small = _SMALL_PAGE.add(lines("g", 5, 8, 8, 8, 5), 4, 4)
    large = _LARGE_PAGE.add(lines("g", 11, 18, 18, 15, 18, 18, 10, pitch=3), 7, 7)
    return _for_tabs(small, large)


def _error_file():
    small = _SMALL_PAGE.add(lines("g", 6, 3, 2), 3, 3).add(ERROR, 5, 5)
    large = _LARGE_PAGE.add(lines("g", 11, 12, 6, 3, pitch=3), 7, 5).add(ERROR.doubled(), 10, 10)
    return [small, large]


def _options():
    small = frame(16, 16, "d", "w").add(sliders(12, 3, 3), 2, 2)
    large = frame(30, 30, "d", "w").add(sliders(24, 5, 7), 3, 3).centred(32, 32)
    return [small, large]


def _project_tree():
    small = grid("""
        ttttttt.........
        tyyyyyt.........
        tyyyyyt.........
        tyyyyyt.........
        ttttttt.........
        ...d............
        ...d....nnnnnnn.
        ...dddddncccccn.
        ...d....ncccccn.
        ...d....nnnnnnn.
        ...d............
        ...d....nnnnnnn.
        ...dddddncccccn.
        ........ncccccn.
        ........nnnnnnn.
        ................
    """)
    large = box(32, 32).add(box(1, 17, "d"), 7, 11).add(lines("d", 9, 9, pitch=10), 7, 17)
    leaf = frame(14, 8, "n", "c")
    return [small, large.add(FOLDER, 1, 1).add(leaf, 16, 13).add(leaf, 16, 23)]


def _pane_tab(motif):
    return _for_tabs(motif.centred(16, 16), motif.doubled().centred(32, 32))


# Resource name: (file name, sizes).
ICONS = {
    "VURLIcon": ("vurl", [_logo(16, _SMALL_V), _logo(32, _large_v(4)), _logo(48, _large_v(6))]),
    "CFILEIcon": ("c_file", _source_file("C", "b")),
    "SFILEIcon": ("assembler_file", _source_file("S", "e")),
    "HFILEIcon": ("header_file", _source_file("H", "p")),
    "XFILEIcon": ("text_file", _text_file()),
    "LKFILEIcon": ("link_file", _link_file()),
    "LSFILEIcon": ("listing_file", _listing_file()),
    "OPTIONIcon": ("options", _options()),
    "ERRFILEIcon": ("error_file", _error_file()),
    "TREEIcon": ("project_tree", _project_tree()),
    "FILEIcon": ("file_view", _pane_tab(FOLDER)),
    "VARSIcon": ("data_view", _pane_tab(CUBE)),
    "TOOLSIcon": ("tools_view", _pane_tab(TOOLBOX)),
}
