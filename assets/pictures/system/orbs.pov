// The four fireballs, which double as bullets: orange, red, green, and the player's blue-white.
#version 3.7;
#declare SheetWidth = 80;
#declare SheetHeight = 20;
#include "common/sheet.inc"
#include "system/fire.inc"

object { Orb(<.3, 0, .002>, <1.9, .15, .002>, <1.9, .85, .16>, 10.3, .2, 1) translate Cell(0, 0, 20, 20) }
object { Orb(<.5, 0, .04>, <1.7, .4, .45>, <1.8, 1.8, 1.6>, 10, .1, 2) translate Cell(20, 0, 20, 20) }
object { Orb(<0, .012, .004>, <.03, .5, .05>, <1.1, 1.5, .8>, 9.9, .24, 3) translate Cell(40, 0, 20, 20) }
object { Orb(<.004, .02, .2>, <.1, .36, 1.2>, <1.1, 1.3, 1.5>, 9.9, .3, 4) translate Cell(60, 0, 20, 20) }
