"""Encodes pictures as 16-colour .bmp and .ico files."""

import struct

from .picture import CLEAR, PALETTE

_COLOUR_BITS = 4
_INDEX = {letter: index for index, letter in enumerate(PALETTE)}
_COLOUR_TABLE = b"".join(struct.pack("<I", rgb) for rgb in PALETTE.values())

_FILE_HEADER = struct.Struct("<2sIHHI")  # BITMAPFILEHEADER
_INFO_HEADER = struct.Struct("<IiiHHIIiiII")  # BITMAPINFOHEADER
_ICON_HEADER = struct.Struct("<HHH")  # ICONDIR
_ICON_ENTRY = struct.Struct("<BBBBHHII")  # ICONDIRENTRY


def _scan_lines(picture, bits, value):
    """The pixels bottom row first, each row padded to a multiple of 32 bits."""
    size = (picture.width * bits + 31) // 32 * 4
    lines = ("".join(f"{value(c):0{bits}b}" for c in row) for row in reversed(picture.rows))
    return b"".join(int(line.ljust(size * 8, "0"), 2).to_bytes(size, "big") for line in lines)


def _colour_lines(picture, background):
    return _scan_lines(picture.recoloured(CLEAR, background), _COLOUR_BITS, _INDEX.get)


def _bitmap_info(width, height, pixels):
    header = _INFO_HEADER.pack(
        _INFO_HEADER.size, width, height, 1, _COLOUR_BITS, 0, len(pixels), 0, 0, len(PALETTE), 0
    )
    return header + _COLOUR_TABLE


def _icon_image(picture):
    pixels = _colour_lines(picture, "k") + _scan_lines(picture, 1, lambda c: int(c == CLEAR))
    return _bitmap_info(picture.width, picture.height * 2, pixels) + pixels


def bitmap_file(picture, background):
    """A .bmp file of the picture on the given colour."""
    # The loader takes the first pixel for the background, and a file begins with its bottom row.
    if {picture.at(0, 0), picture.at(0, picture.height - 1)} != {CLEAR}:
        raise ValueError("the left corners of a bitmap must be clear")
    pixels = _colour_lines(picture, background)
    info = _bitmap_info(picture.width, picture.height, pixels)
    offset = _FILE_HEADER.size + len(info)
    return _FILE_HEADER.pack(b"BM", offset + len(pixels), 0, 0, offset) + info + pixels


def icon_file(pictures):
    """An .ico file with one image for each picture."""
    directory = _ICON_HEADER.pack(0, 1, len(pictures))
    start = _ICON_HEADER.size + _ICON_ENTRY.size * len(pictures)
    images = b""
    for picture in pictures:
        image = _icon_image(picture)
        shape = (picture.width, picture.height, len(PALETTE), 0, 1, _COLOUR_BITS)
        directory += _ICON_ENTRY.pack(*shape, len(image), start + len(images))
        images += image
    return directory + images
