// Grey grain that tiles both ways; the game multiplies the ground's colour by it. Its top left quarter is
// also the rock of the canyon, so the craters keep out of that.
#version 3.7;
#declare SheetWidth = 60;
#declare SheetHeight = 60;
#include "common/sheet.inc"
#include "common/materials.inc"
#include "moon/craters.inc"

#declare Pits = array[8] {  // x, y, radius
  <44, -43, 5>, <13, -47, 4.2>, <47, -12, 3.6>, <37, -22, 2>, <23, -38, 2.2>, <54, -27, 1.8>, <6, -36, 1.6>,
  <27, -54, 1.8>
}
#declare Crags = function { LoopFractal(x, y, 7, 60) - .55*abs(LoopNoise(x + 20, y, 6, 60) - .5) }
#declare Relief = function {
  7*(x/60*Crags(x - 60, y, 0) + (1 - x/60)*Crags(x, y, 0))
  #for (I, 0, dimension_size(Pits, 1) - 1)
    #local PitX = Pits[I].x; #local PitY = Pits[I].y; #local Radius = Pits[I].z;
    + .36*Radius*Crater(f_r(x - PitX, y - PitY, 0)/Radius)
  #end
}
plane {
  z, 0
  pigment {
    function {
      min(.999, max(0, .68 + .98*(Relief(x + .4, y - .4, 0) - Relief(x - .4, y + .4, 0))
                       + .2*(f_noise3d(1.1*x, 1.1*y, 3) - .5)))
    }
    color_map { [0 rgb .09] [.66 rgb .58] [1 rgb 1] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
