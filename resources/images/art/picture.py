"""Pixel pictures in the one palette that all images share."""

from dataclasses import dataclass

CLEAR = "."

# A picture names its colours by these letters. Windows replaces grey and silver with the user's
# 3D colours when it loads a toolbar or button bitmap, so those two values must stay exact.
PALETTE = {
    "k": 0x000000,  # black; first, because the masked pixels of an icon must be black
    "d": 0x404850,  # dark grey
    "g": 0x808080,  # grey
    "s": 0xC0C0C0,  # silver
    "w": 0xFFFFFF,  # white
    "n": 0x183878,  # navy
    "b": 0x2870D8,  # blue
    "c": 0xB8DCF8,  # pale blue
    "e": 0x107030,  # dark green
    "l": 0x58C848,  # light green
    "m": 0x881818,  # maroon
    "r": 0xE02820,  # red
    "t": 0x885818,  # brown
    "o": 0xF09818,  # orange
    "y": 0xFFE478,  # yellow
    "p": 0x8038B0,  # purple
}


@dataclass(frozen=True)
class Picture:
    """Rows of palette letters, top row first. Every operation returns a new picture."""

    rows: tuple

    def __post_init__(self):
        for row in self.rows:
            if len(row) != self.width or not set(row) <= {CLEAR, *PALETTE}:
                raise ValueError(f"row {row!r} has the wrong length or an unknown colour")

    @property
    def width(self):
        return len(self.rows[0])

    @property
    def height(self):
        return len(self.rows)

    def at(self, x, y):
        """The colour of a pixel; clear outside the picture."""
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else CLEAR

    def add(self, top, x, y):
        """Lays `top` over this picture, with its top left corner at (x, y)."""
        if not (0 <= x <= self.width - top.width and 0 <= y <= self.height - top.height):
            raise ValueError(f"a {top.width}x{top.height} picture does not fit at ({x}, {y})")

        def pixel(i, j):
            colour = top.at(i - x, j - y)
            return self.at(i, j) if colour == CLEAR else colour

        return paint(self.width, self.height, pixel)

    def centred(self, width, height):
        return box(width, height).add(self, (width - self.width) // 2, (height - self.height) // 2)

    def cropped(self, width, height):
        return paint(width, height, self.at)

    def recoloured(self, old, new):
        """Replaces each colour of `old` with the one at the same place in `new`."""
        table = str.maketrans(old, new)
        return Picture(tuple(row.translate(table) for row in self.rows))

    def mirrored(self):
        return Picture(tuple(row[::-1] for row in self.rows))

    def outlined(self, colour):
        """Adds a rim, which makes the picture one pixel larger on every side."""

        def rim(x, y):
            beside = {self.at(x - 1, y), self.at(x + 1, y), self.at(x, y - 1), self.at(x, y + 1)}
            return CLEAR if beside == {CLEAR} else colour

        rimmed = paint(self.width + 2, self.height + 2, lambda x, y: rim(x - 1, y - 1))
        return rimmed.add(self, 1, 1)

    def doubled(self):
        """Twice the size, with the steps of diagonal edges smoothed."""

        def pixel(i, j):
            x, y = i // 2, j // 2
            dx, dy = (1 if i % 2 else -1), (1 if j % 2 else -1)
            corner = self.at(x + dx, y)
            on_diagonal = corner == self.at(x, y + dy)
            is_tip = corner not in (self.at(x - dx, y), self.at(x, y - dy))
            return corner if on_diagonal and is_tip else self.at(x, y)

        return paint(self.width * 2, self.height * 2, pixel)


def paint(width, height, pixel):
    """The picture whose colour at (x, y) is `pixel(x, y)`."""
    return Picture(tuple("".join(pixel(x, y) for x in range(width)) for y in range(height)))


def grid(text):
    """The picture written out in `text`, one word for each row."""
    return Picture(tuple(text.split()))


def box(width, height, fill=CLEAR):
    return Picture((fill * width,) * height)


def frame(width, height, edge, fill):
    return box(width, height, edge).add(box(width - 2, height - 2, fill), 1, 1)
