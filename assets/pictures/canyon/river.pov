// The floor of the canyon: a river that winds between shingle banks and mirrors the dusk. It tiles vertically.
#version 3.7;
#declare SheetWidth = 40;
#declare SheetHeight = 90;
#include "common/sheet.inc"
#include "moon/craters.inc"

#declare Bank = function { abs(x - 20 - 4*sin(y*pi/45) - 2*sin(y*pi/15))/20 + .4*(LoopFractal(x, y, 6, 90) - .5) }
#declare Water = pigment {
  function { min(.999, LoopFractal(x*.45, y, 2.2, 90)) }
  color_map { [.35 rgb <0, .015, .2>] [.52 rgb <0, .1, .55>] [.62 rgb <.1, .3, .9>] [.72 rgb <1, .7, .8>] }
}
#declare Shingle = pigment {
  function { min(.999, LoopFractal(x, y, 3, 90)) }
  color_map { [.35 rgb <.001, 0, .006>] [.7 rgb <.05, .025, .1>] }
}
plane {
  z, 0
  pigment {
    function { min(.999, max(0, Bank(x, y, 0))) }
    pigment_map { [.48 Water] [.56 rgb <.5, .55, .8>] [.61 Shingle] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
