// The floor of the canyon, under the models' own river: water between shingle banks. It tiles vertically.
#version 3.7;
#declare SheetWidth = 40;
#declare SheetHeight = 90;
#include "common/sheet.inc"
#include "moon/craters.inc"

#declare Bank = function { abs(x - 20 - 4*sin(y*pi/45) - 2*sin(y*pi/15))/20 + .4*(LoopFractal(x, y, 6, 90) - .5) }
#declare Water = pigment {
  function { min(.999, LoopFractal(x*.45, y, 2.2, 90)) }
  color_map { [.3 rgb <0, .03, .5>] [.5 rgb <0, .2, .9>] [.62 rgb <0, .55, 1>] [.72 rgb <1, .9, 1>] }
}
#declare Shingle = pigment {
  function { min(.999, LoopFractal(x, y, 3, 90)) }
  color_map { [.35 rgb <0, 0, .05>] [.7 rgb <.03, .025, .3>] }
}
plane {
  z, 0
  pigment {
    function { min(.999, max(0, Bank(x, y, 0))) }
    pigment_map { [.54 Water] [.62 rgb <.4, .8, 1>] [.67 Shingle] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
