#!/usr/bin/env python3
"""Writes Vurl's icons and bitmaps, and the resource script that names them.

The pictures are in the package `art`. Run this after changing one and commit what it writes: the
build uses the written files and does not need Python.
"""

import sys
from functools import partial
from pathlib import Path

sys.dont_write_bytecode = True

from art.buttons import CHECK_BOXES, CLOSE_GLYPHS
from art.formats import bitmap_file, icon_file
from art.icons import ICONS
from art.toolbar import TOOLBAR
from art.tree import TREE

RESOURCES = Path(__file__).resolve().parent.parent

ON_SILVER = partial(bitmap_file, background="s")
ON_WHITE = partial(bitmap_file, background="w")

# Heading, resource type, path below `resources`, encoder, images.
SECTIONS = (
    ("Icons", "ICON", "images/icons/{}.ico", icon_file, ICONS),
    ("Toolbar buttons", "BITMAP", "images/toolbar/{}.bmp", ON_SILVER, TOOLBAR),
    ("Close buttons", "BITMAP", "images/buttons/{}.bmp", ON_SILVER, CLOSE_GLYPHS),
    ("Option list rows", "BITMAP", "images/buttons/{}.bmp", ON_WHITE, CHECK_BOXES),
    ("Tree items, and the Misra toolbar button", "BITMAP", "images/tree/{}.bmp", ON_WHITE, TREE),
)


def main():
    script = ["// Written by images/generate.py: make changes there."]
    for heading, resource_type, pattern, encode, images in SECTIONS:
        script += ["", f"// {heading}"]
        for name, (stem, image) in images.items():
            path = pattern.format(stem)
            (RESOURCES / path).parent.mkdir(exist_ok=True)
            (RESOURCES / path).write_bytes(encode(image))
            script.append(f'{name:<12}{resource_type} "{path}"')
    (RESOURCES / "images.rc").write_bytes(("\n".join(script) + "\n").encode("ascii"))


if __name__ == "__main__":
    main()
