// Eight puffs of dark smoke over eight of light.
#version 3.7;
#declare SheetWidth = 256;
#declare SheetHeight = 64;
#include "common/sheet.inc"
#include "system/fire.inc"

#for (Puff, 0, 7)
  object { Smoke(<.012, .011, .014>, <.3, .26, .24>, 15.6, 3.7*Puff) translate Cell(32*Puff, 0, 32, 32) }
  object { Smoke(<.14, .17, .25>, <1, .98, .94>, 15.6, 40 + 3.7*Puff) translate Cell(32*Puff, 32, 32, 32) }
#end
