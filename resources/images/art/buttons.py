"""The glyphs of the close buttons, and the check boxes of the option lists."""

from .picture import box, frame, grid

_CROSS = grid("""
    kk..kk
    .kkkk.
    ..kk..
    .kkkk.
    kk..kk
""")

_TAB_CROSS = grid("""
    kk....kk
    .kk..kk.
    ..kkkk..
    ...kk...
    ..kkkk..
    .kk..kk.
    kk....kk
""")

_HOVERED_CROSS = grid("""
    .rrrrrrrr.
    rrrrrrrrrr
    rrwwrrwwrr
    rrrwwwwrrr
    rrrrwwrrrr
    rrrwwwwrrr
    rrwwrrwwrr
    rrrrrrrrrr
    .rrrrrrrr.
""")

_TICK = grid("""
    ......k
    .....kk
    k...kkk
    kk.kkk.
    kkkkk..
    .kkk...
    ..k....
""")

_CHECK_BOX = frame(11, 11, "d", "w").centred(13, 13)

# Resource name: (file name, picture).
CLOSE_GLYPHS = {
    "CLOSEMAP": ("close", _CROSS.centred(8, 8)),
    "DCLOSEMAP": ("close_all", box(8, 18).add(_CROSS, 1, 2).add(_CROSS, 1, 10)),
    "TABCLOSE": ("tab_close", _TAB_CROSS.centred(10, 9)),
    "TABCLNO": ("tab_close_inactive", _TAB_CROSS.recoloured("k", "g").centred(10, 9)),
    "TABCLHOVER": ("tab_close_hovered", _HOVERED_CROSS),
}

CHECK_BOXES = {
    "CHECK": ("checked", _CHECK_BOX.add(_TICK, 3, 3)),
    "UNCHECK": ("unchecked", _CHECK_BOX),
}
