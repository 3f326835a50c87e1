"""The toolbar buttons.

A disabled button shows only which pixels are neither white nor background, so the details that
tell one picture from another are drawn in white.
"""

from .picture import box, grid
from .shapes import (
    ARROW_DOWN,
    ARROW_LEFT,
    ARROW_RIGHT,
    BRICKS,
    BUG,
    CONSOLE,
    ERROR,
    SHIELD,
    letter,
    lines,
    page,
)

_BUTTON = box(16, 16)

_DISK = grid("""
    nnnnnnnnnnn
    nbwwwwwwwbn
    nbwwwwwwwbn
    nbwwwwwwwbn
    nbwwwwwwwbn
    nbbbbbbbbbn
    nbbbbbbbbbn
    nbbnnnnnbbn
    nbbnwwwnbbn
    nbbnwwwnbbn
    .nnnnnnnnnn
""")

_MAGNIFIER = grid("""
    ...dddd.......
    .ddwwwwdd.....
    .dwccwwwd.....
    dwcwwwwwwd....
    dwcwwwwwwd....
    dwwwwwwwwd....
    dwwwwwwwwd....
    .dwwwwwwd.....
    .ddwwwwddt....
    ...dddd.ttt...
    .........ttt..
    ..........ttt.
    ...........ttt
    ............t.
""")

_WARNING = grid("""
    .....t.....
    ....tot....
    ....tot....
    ...tooot...
    ...towot...
    ..toowoot..
    ..toowoot..
    .tooooooot.
    .tooowooot.
    tooooooooot
    ttttttttttt
""")

_REDO = grid("""
    ...eeeee...
    ..eeeeeee.e
    .eee...eeee
    .ee.....eee
    .......eeee
    ...........
    eeee.......
    eee.....ee.
    eeee...eee.
    e.eeeeeee..
    ...eeeee...
""")


def _previous(motif):
    return _BUTTON.add(motif, 16 - motif.width, 0).add(ARROW_LEFT.outlined("w"), 0, 7)


def _next(motif):
    return _BUTTON.add(motif, 0, 0).add(ARROW_RIGHT.outlined("w"), 7, 7)


def _compile():
    source = page(11, 14).add(lines("b", 4, 6, 4, 4), 2, 4)
    return _BUTTON.add(source, 1, 0).add(ARROW_DOWN.outlined("w"), 7, 7)


def _rebuild():
    disc = box(9, 9, "w").outlined("w").add(_REDO, 0, 0)
    return _BUTTON.add(BRICKS, 1, 6).add(disc, 5, 0)


def _alternate_debugger():
    bug = BUG.recoloured("mr", "el")
    return _BUTTON.add(bug, 0, 0).add(letter("2", "n").outlined("w"), 8, 7)


# Resource name: (file name, picture). The button "MISRAmap" is the tree's MISRAMAP, since resource
# names ignore case.
TOOLBAR = {
    "MFLOPmap": ("save_all", _BUTTON.add(_DISK, 5, 0).add(_DISK.outlined("w"), 0, 3)),
    "FINDmap": ("find", _MAGNIFIER.centred(16, 16)),
    "FINDBmap": ("find_previous", _BUTTON.add(_MAGNIFIER, 2, 0).add(ARROW_LEFT, 0, 9)),
    "FINDFmap": ("find_next", _BUTTON.add(_MAGNIFIER.mirrored(), 0, 0).add(ARROW_RIGHT, 9, 9)),
    "COMPmap": ("compile", _compile()),
    "BUILDmap": ("build", _BUTTON.add(BRICKS, 1, 5).add(ARROW_DOWN.outlined("w"), 4, 0)),
    "RBUILDmap": ("rebuild", _rebuild()),
    "KEXmap": ("debugger", BUG.centred(16, 16)),
    "DBG1map": ("alternate_debugger", _alternate_debugger()),
    "USERCMDmap": ("user_command", CONSOLE.centred(16, 16)),
    "BERRmap": ("previous_error", _previous(ERROR)),
    "FERRmap": ("next_error", _next(ERROR)),
    "BERRWmap": ("previous_warning", _previous(_WARNING)),
    "FERRWmap": ("next_warning", _next(_WARNING)),
    "MISRPREVmap": ("previous_misra", _previous(SHIELD)),
    "MISRNEXTmap": ("next_misra", _next(SHIELD)),
}
