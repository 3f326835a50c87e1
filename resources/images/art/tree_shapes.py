"""The motifs that only the project trees use."""

from .picture import grid

# The state badges differ in outline as well as in colour.
NEEDS_COMPILING = grid("""
    ...r...
    ..rrr..
    rrrrrrr
    .rrrrr.
    ..rrr..
    .rrrrr.
    .rr.rr.
""")
MARKED = grid("""
    eeeeeee
    elllle.
    ellle..
    elllle.
    eeeeeee
    e......
    e......
""")
EXCLUDED = grid("""
    ..kkk..
    .kwwkk.
    kwwkkwk
    kwkkwwk
    kkkwwwk
    .kwwwk.
    ..kkk..
""")

# Marks a function or variable that another file defines.
ELSEWHERE = grid("""
    ..eeeee
    ...eeee
    ..eeeee
    .eeeeee
    eeee..e
    .ee....
""")

MISSING_FILE = grid("""
    gg.gg.gg...
    g.......g..
    .........g.
    g.........g
    g.rr...rr.g
    ..rrr.rrr..
    g..rrrrr..g
    g...rrr...g
    ...rrrrr...
    g.rrr.rrr.g
    g.rr...rr.g
    ...........
    gg.gg.gg.gg
""")

OPEN_FOLDER = grid("""
    .ttttt..........
    tooooot.........
    tooooootttttt...
    toooooooooooot..
    toottttttttttttt
    tootwwwwwwwwwwyt
    totwyyyyyyyyyyt.
    totyyyyyyyyyyyt.
    ttwyyyyyyyyyyt..
    ttyyyyyyyyyyyt..
    ttttttttttttt...
""")

GROUP = grid("""
    ....tttttttttt
    ....tyyyyyyyyt
    ..ttttttttttyt
    ..tyyyyyyyytyt
    ttttttttttytyt
    twwwwwwwytytyt
    twyyyyyyytytyt
    twyyyyyyytyttt
    twyyyyyyytyt..
    twyyyyyyyttt..
    tyyyyyyyyt....
    tttttttttt....
""")

OPEN_GROUP = grid("""
    .....dddddddd...
    .....dwwwwwwd...
    ..ddddddddwwd...
    ..dwwwwwwdwwd...
    ttdwbbbbwdwwdt..
    todwwwwwwdwwdt..
    todttttttttttttt
    totwwwwwwwwwwwyt
    totyyyyyyyyyyyt.
    ttwyyyyyyyyyyyt.
    ttyyyyyyyyyyyt..
    tttttttttttttt..
""")

OPEN_TOOLBOX = grid("""
    ..d..d...ddddd..
    ..d..d..ddddddd.
    ..dddd..d.ddddd.
    ...dd......tt...
    ...dd......tt...
    .mmddmmmmmmttmm.
    mkkddkkkkkkttkkm
    mmmmmmmmmmmmmmmm
    mrrrrrmyymrrrrrm
    mrrrrrmmmmrrrrrm
    mrrrrrrrrrrrrrrm
    mrrrrrrrrrrrrrrm
    mmmmmmmmmmmmmmmm
""")

BOOK = grid("""
    .nnnnnnnnnnn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nbnbbbbbbbbn
    nnnnnnnnnnnn
    nwwwwwwwwwn.
    nwssssssssn.
    .nnnnnnnnnnn
""")

OPEN_BOOK = grid("""
    ..dddd....dddd..
    .dwwwwd..dwwwwd.
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    ndwwwwwddwwwwwdn
    nddddddddddddddn
    nbbbbbbnnbbbbbbn
    nnnnnnnnnnnnnnnn
""")

SMALL_F = grid("""
    ..kkk
    .kk..
    kkkk.
    .kk..
    .kk..
    .kk..
""")
SMALL_X = grid("""
    k...k
    .k.k.
    ..k..
    .k.k.
    k...k
""")

FUNCTION = grid("""
    ...ppp.........
    ..pp...........
    ..pp....d...d..
    ppppp..d.....d.
    ..pp..dd.....dd
    ..pp..dd.....dd
    ..pp..dd.....dd
    ..pp..dd.....dd
    ..pp...d.....d.
    ..pp....d...d..
    pp.............
""")

GEAR = grid("""
    .....ddd.....
    ..dd.dsd.dd..
    .dssddsddssd.
    .dsssssssssd.
    ..dssdddssd..
    dddsd...dsddd
    dsssd...dsssd
    dddsd...dsddd
    ..dssdddssd..
    .dsssssssssd.
    .dssddsddssd.
    ..dd.dsd.dd..
    .....ddd.....
""")

CLOCK = grid("""
    ....nnnnn....
    ..nnwwwwwnn..
    .nwwwwkwwwwn.
    .nwwwwkwwwwn.
    nwwwwwkwwwwwn
    nwwwwwkwwwwwn
    ngwwwwkkkkwgn
    nwwwwwwwwwwwn
    nwwwwwwwwwwwn
    .nwwwwwwwwwn.
    .nwwwwgwwwwn.
    ..nnwwwwwnn..
    ....nnnnn....
""")

TARGET_CHIP = grid("""
    ...g.g.g.g...
    ...g.g.g.g...
    ..kkkkkkkkk..
    ggkdddddddkgg
    ..kdwdddddk..
    ggkdddddddkgg
    ..kdddddddk..
    ggkdddddddkgg
    ..kdddddddk..
    ggkdddddddkgg
    ..kkkkkkkkk..
    ...g.g.g.g...
    ...g.g.g.g...
""")

LIBRARY = grid("""
    ....eeee.......
    nnnnelle.......
    nbbneyyemmm....
    nyynellemrrm...
    nbbnellemyym...
    nbbnelle.mrrm..
    nbbnelle.mrrm..
    nbbnelle.mrrm..
    nyyneyye..myym.
    nbbnelle..mrrm.
    nnnneeee..mmmm.
    ttttttttttttttt
""")

HASH = grid("""
    ...kk..kk..
    ...kk..kk..
    .kkkkkkkkkk
    .kkkkkkkkkk
    ...kk..kk..
    ..kk..kk...
    kkkkkkkkkk.
    kkkkkkkkkk.
    ..kk..kk...
    ..kk..kk...
""")

DEFINE = grid("""
    .b.b.......
    bbbbb..dddd
    .b.b.......
    bbbbb..dddd
    .b.b.......
""")

DEPENDENCIES = grid("""
    .....nnnnn.....
    .....ncccn.....
    .....ncccn.....
    .....nnnnn.....
    .......d.......
    ..ddddddddddd..
    ..d.........d..
    ppppp.....ppppp
    pwwwp.....pwwwp
    pwwwp.....pwwwp
    pwwwp.....pwwwp
    ppppp.....ppppp
""")

DESCRIPTION = grid("""
    .tttttttttttt.
    tyyyyyyyyyyyyt
    tyddddddddddyt
    tyyyyyyyyyyyyt
    tyddddddddddyt
    tyyyyyyyyyyyyt
    tyddddddyyyyyt
    tyyyyyyyyyyyyt
    .ttyyyttttttt.
    ..tyyt........
    ..tyt.........
    ..tt..........
""")

EXTENSIONS = grid("""
    nnnnnnnnnnnnnnnn
    nwwwwwwwwwwwwwwn
    nwwwkwwwwwwwwwwn
    nwkkkkkwwwwkkkwn
    nwwkkkwwwwkkwwwn
    nwwkwkwwwwkkwwwn
    nwwwwwwkkwkkwwwn
    nwwwwwwkkwwkkkwn
    nwwwwwwwwwwwwwwn
    nnnnnnnnnnnnnnnn
""")

BINARY = grid("""
    .k...k.
    kk..k.k
    .k..k.k
    .k..k.k
    .k...k.
""")
HEX = grid("""
    .k.....
    k.k....
    k.k.k.k
    k.k..k.
    .k..k.k
""")
IEEE_695 = grid("""
    kkk.kkk.kkk
    k...k.k.k..
    kkk.kkk.kkk
    k.k...k...k
    kkk.kkk.kkk
""")
ELF = grid("""
    kkk.k...kkk
    k...k...k..
    kk..k...kk.
    k...k...k..
    kkk.kkk.k..
""")

CONVERT = grid("""
    .......k..
    ........k.
    kkkkkkkkkk
    ........k.
    .......k..
""")
LENS = grid("""
    ..ddd....
    .dcwcd...
    dcwcccd..
    dcccccd..
    dcccccd..
    .dcccd...
    ..dddttt.
    ......ttt
    .......tt
""")
ANGLES = grid("""
    ..p...p..
    .pp...pp.
    pp.....pp
    .pp...pp.
    ..p...p..
""")
PLUS = grid("""
    ..eee..
    ..ele..
    eeeleee
    ellllle
    eeeleee
    ..ele..
    ..eee..
""")
SMALL_V = grid("""
    nn....nn
    nn....nn
    .nn..nn.
    .nn..nn.
    ..nnnn..
    ...nn...
""")
RUN = grid("""
    ee...
    eee..
    elee.
    ellee
    elee.
    eee..
    ee...
""")
