// A soft puff whose brightness is its density: the game uses it as a mask.
#version 3.7;
#declare SheetWidth = 20;
#declare SheetHeight = 20;
#include "common/sheet.inc"
#include "system/fire.inc"

plane {
  z, 0
  pigment {
    function { pow(min(.999, max(0, 1 - f_r(x, y, 0)/.95)*(.9 + 1.5*Lumps(2*x, 2*y, 3))), 2.2) }
    scale 10 translate Cell(0, 0, 20, 20)
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
