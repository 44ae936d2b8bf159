// Eight puffs of dark smoke over eight of light.
#version 3.7;
#declare SheetWidth = 256;
#declare SheetHeight = 64;
#include "common/sheet.inc"
#include "system/fire.inc"

#for (Puff, 0, 7)
  object { Smoke(<.03, .026, .028>, <.42, .36, .32>, 15.6, 3.7*Puff) translate Cell(32*Puff, 0, 32, 32) }
  object { Smoke(<.3, .35, .45>, <1.2, 1.18, 1.12>, 15.6, 40 + 3.7*Puff) translate Cell(32*Puff, 32, 32, 32) }
#end
