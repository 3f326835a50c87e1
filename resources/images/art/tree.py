"""The images of the File View, Data View and Tools trees."""

from . import tree_shapes as motif
from .picture import box, frame
from .shapes import (
    BRICKS,
    BUG,
    CHAIN,
    CONSOLE,
    CUBE,
    FOLDER,
    SHIELD,
    TOOLBOX,
    letter,
    lines,
    page,
    sliders,
)

_WIDTH, _HEIGHT = 18, 15
_CELL = box(_WIDTH, _HEIGHT)


def _item(picture):
    return picture.centred(_WIDTH, _HEIGHT)


def _badged(item, badge):
    """Puts a badge into the bottom right corner, set off from the item by a white rim."""
    rimmed = badge.outlined("w")
    spread = box(_WIDTH + 1, _HEIGHT + 1).add(item, 0, 0)
    spread = spread.add(rimmed, spread.width - rimmed.width, spread.height - rimmed.height)
    return spread.cropped(_WIDTH, _HEIGHT)


def _needs_compiling(item):
    return _badged(item, motif.NEEDS_COMPILING)


def _marked(item):
    return _badged(item, motif.MARKED)


def _excluded(item):
    return _badged(item.recoloured("dbc", "gss"), motif.EXCLUDED)


def _elsewhere(item):
    return _badged(item, motif.ELSEWHERE)


def _project(is_open):
    window = frame(16, 13, "n", "w" if is_open else "c").add(box(14, 2, "b"), 1, 1)
    if is_open:
        return _item(window.add(lines("o", 2, 2, 2), 3, 5).add(lines("d", 7, 5, 7), 6, 5))
    return _item(window.add(motif.SMALL_V, 4, 5))


def _book(colours, emblem):
    """A closed book; `colours` are those of its edge and its cover."""
    cover = motif.BOOK.recoloured("nb", colours)
    return _item(cover.add(emblem.recoloured("k", "w").centred(8, 8), 3, 1))


def _open_book(colours, emblem):
    pages = motif.OPEN_BOOK.add(emblem.recoloured("k", "n").centred(5, 7), 2, 2)
    return _item(pages.add(lines("g", 3, 3, 3), 10, 3).recoloured("nb", colours))


def _translator(character, colour):
    return _badged(_CELL.add(motif.GEAR, 1, 0), letter(character, colour))


def _converter(format_name, colour):
    label = format_name.recoloured("k", "w").centred(15, 7)
    sign = box(15, 7, colour).add(label, 0, 0)
    return _CELL.add(motif.CONVERT, 4, 1).add(sign, 1, 7)


_SHEET = page(11, 13)
_FILE = _CELL.add(_SHEET.add(lines("b", 4, 7, 5, 7), 2, 3), 3, 1)
_OPEN_FILE = _CELL.add(page(10, 12).recoloured("w", "c"), 1, 0).add(
    page(10, 12).add(lines("b", 3, 6, 4, 6), 2, 3), 5, 3
)
_OBJECT_FILE = _CELL.add(_SHEET.add(motif.BINARY, 2, 5), 3, 1)
_LISTING = _item(_SHEET.add(lines("r", 1, 1, 1, 1), 2, 4).add(lines("d", 3, 5, 4, 5), 4, 4))
_LINK_FILE = _CELL.add(page(14, 13).add(CHAIN, 1, 4), 1, 0)

_FOLDER = _CELL.add(FOLDER, 1, 2)
_OPEN_FOLDER = _CELL.add(motif.OPEN_FOLDER, 1, 2)
_SOURCES = _FOLDER.recoloured("toy", "nbc")
_OPEN_SOURCES = _OPEN_FOLDER.recoloured("toy", "nbc")
_GROUP = _CELL.add(motif.GROUP, 1, 1)
_OPEN_GROUP = _CELL.add(motif.OPEN_GROUP, 1, 1)

_FUNCTION = _item(motif.FUNCTION)
_OPEN_FUNCTION = _FUNCTION.add(lines("b", 3, 3, 3), 10, 5)
_GREEN_BUG = _CELL.add(BUG.recoloured("mr", "el"), 1, 0)
_TEXT = lines("k", 4, 4, 3)

# Resource name: (file name, picture).
TREE = {
    # The project and its settings.
    "CPROJMAP": ("project", _project(is_open=False)),
    "OPROJMAP": ("project_open", _project(is_open=True)),
    "DESCMAP": ("description", _item(motif.DESCRIPTION)),
    "TGTMAP": ("target", _item(motif.TARGET_CHIP)),
    "NAMEMAP": ("output_file", _badged(_OBJECT_FILE, motif.RUN)),
    "LIBMAP": ("library", _item(motif.LIBRARY)),
    "HASHMAP": ("defines", _item(motif.HASH.recoloured("k", "b"))),
    "DEFINEMAP": ("define", _item(motif.DEFINE)),
    "OPTIONMAP": ("options", _item(sliders(14, 3, 3))),
    # Directories.
    "CFOLDMAP": ("folder", _FOLDER),
    "OFOLDMAP": ("folder_open", _OPEN_FOLDER),
    "INCMAP": ("include_paths", _badged(_FOLDER, letter("H", "p"))),
    "OBJPATH": ("object_paths", _badged(_FOLDER, motif.LENS)),
    "OBJSMAP": ("object_directory", _badged(_FOLDER, box(7, 5, "w").add(motif.BINARY, 0, 0))),
    "SRCMAP": ("plain_file", _CELL.add(_SHEET, 3, 1)),
    # The source and header folders, and the groups in them.
    "CDIRMAP": ("sources", _SOURCES),
    "CCDIRMAP": ("sources_stale", _needs_compiling(_SOURCES)),
    "MCDIRMAP": ("sources_marked", _marked(_SOURCES)),
    "ODIRMAP": ("sources_open", _OPEN_SOURCES),
    "CODIRMAP": ("sources_open_stale", _needs_compiling(_OPEN_SOURCES)),
    "MODIRMAP": ("sources_open_marked", _marked(_OPEN_SOURCES)),
    "CGROUPMAP": ("group", _GROUP),
    "CGROUPMAPC": ("group_stale", _needs_compiling(_GROUP)),
    "CGROUPMAPM": ("group_marked", _marked(_GROUP)),
    "OGROUPMAP": ("group_open", _OPEN_GROUP),
    "OGROUPMAPC": ("group_open_stale", _needs_compiling(_OPEN_GROUP)),
    "OGROUPMAPM": ("group_open_marked", _marked(_OPEN_GROUP)),
    # Source files and their details.
    "CFILEMAP": ("file", _FILE),
    "CCFILEMAP": ("file_stale", _needs_compiling(_FILE)),
    "MCFILEMAP": ("file_marked", _marked(_FILE)),
    "IFILEMAP": ("file_excluded", _excluded(_FILE)),
    "OFILEMAP": ("file_open", _OPEN_FILE),
    "COFILEMAP": ("file_open_stale", _needs_compiling(_OPEN_FILE)),
    "MOFILEMAP": ("file_open_marked", _marked(_OPEN_FILE)),
    "OIFILEMAP": ("file_open_excluded", _excluded(_OPEN_FILE)),
    "NOFILEMAP": ("file_missing", _item(motif.MISSING_FILE)),
    "CLOCKMAP": ("date", _item(motif.CLOCK)),
    "DEPNMAP": ("dependencies", _item(motif.DEPENDENCIES)),
    "SBOOKMAP": ("documents", _book("mr", _TEXT)),
    "ODBOOKMAP": ("documents_open", _open_book("mr", lines("g", 3, 3, 3))),
    # Functions and variables.
    "FBOOKMAP": ("functions", _book("np", motif.SMALL_F)),
    "OFBOOKMAP": ("functions_open", _open_book("pp", motif.SMALL_F)),
    "FUNCMAP": ("function", _FUNCTION),
    "OFUNCMAP": ("function_open", _OPEN_FUNCTION),
    "FINCMAP": ("included_function", _elsewhere(_FUNCTION)),
    "OFINCMAP": ("included_function_open", _elsewhere(_OPEN_FUNCTION)),
    "VBOOKMAP": ("variables", _book("nb", motif.SMALL_X)),
    "OVBOOKMAP": ("variables_open", _open_book("nb", motif.SMALL_X)),
    "VARMAP": ("variable", _item(CUBE)),
    "IVARMAP": ("included_variable", _elsewhere(_item(CUBE))),
    # Tools.
    "CTBOXMAP": ("tools", _CELL.add(TOOLBOX, 1, 3)),
    "OTBOXMAP": ("tools_open", _item(motif.OPEN_TOOLBOX)),
    "CTOOLMAP": ("compiler", _translator("C", "b")),
    "ATOOLMAP": ("assembler", _translator("A", "e")),
    "LTOOLMAP": ("linker", _badged(_CELL.add(motif.GEAR, 1, 0), CHAIN)),
    "NEWLKFMAP": ("new_link_file", _badged(_LINK_FILE, motif.PLUS)),
    "EXTENMAP": ("extensions", _item(motif.EXTENSIONS)),
    "BUILDERMAP": ("builder", _item(BRICKS)),
    "QOBJMAP": ("object_inspector", _badged(_OBJECT_FILE, motif.LENS)),
    "QPRDMAP": ("debug_info_examiner", _badged(_CELL.add(BUG, 1, 0), motif.LENS)),
    "QLABSMAP": ("listing", _LISTING),
    "QHEXMAP": ("hex_converter", _converter(motif.HEX, "e")),
    "QV695MAP": ("ieee695_converter", _converter(motif.IEEE_695, "t")),
    "QVDWFMAP": ("elf_converter", _converter(motif.ELF, "n")),
    "DEBUGMAP": ("debugger", _item(BUG)),
    "DEBUG1MAP": ("alternate_debugger", _badged(_GREEN_BUG, letter("2", "n"))),
    "EXTCMDMAP": ("user_command", _item(CONSOLE)),
    # Also a toolbar button, which shows only the left 16 columns.
    "MISRAMAP": ("misra", _CELL.add(SHIELD, 2, 1)),
}
