// The floor of the canyon: a river that winds between shingle banks and mirrors the dusk. It tiles vertically.
#version 3.7;
#declare SheetWidth = 40;
#declare SheetHeight = 90;
#include "common/sheet.inc"
#include "moon/craters.inc"

#declare Bank = function { abs(x - 20 - 4*sin(y*pi/45) - 2*sin(y*pi/15))/20 + .4*(LoopFractal(x, y, 6, 90) - .5) }
#declare Water = pigment {
  function { min(.999, LoopFractal(x*.45, y, 2.2, 90)) }
  color_map { [.35 rgb <.004, .02, .09>] [.55 rgb <.02, .09, .24>] [.68 rgb <.16, .2, .42>] [.8 rgb <.9, .5, .4>] }
}
#declare Shingle = pigment {
  function { min(.999, LoopFractal(x, y, 3, 90)) }
  color_map { [.3 rgb <.008, .004, .008>] [.7 rgb <.1, .04, .035>] }
}
plane {
  z, 0
  pigment {
    function { min(.999, max(0, Bank(x, y, 0))) }
    pigment_map { [.44 Water] [.52 rgb <.25, .27, .38>] [.57 Shingle] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
