// The maps that the moon's ground is built from, a pixel to a tile: Heights=1 for height, else colour.
//
// A flight keeps to one of three lanes, 28 tiles wide around columns 20, 60 and 100. The camera comes down
// low over a lane's middle, so that is a valley; nothing is so deep that the ground's edge comes into view.
#version 3.7;
#declare SheetWidth = 120;
#declare SheetHeight = 120;
#include "common/sheet.inc"
#include "moon/craters.inc"

#declare Aside = function { abs(Wrapped(x - 20, 40)) }
#declare Rille = function { exp(-pow((Wrapped(x - 20, 40) - 4*sin(y*pi/30 + x/19) - 2*sin(y*pi/12))/1.3, 2)) }

#declare Dice = seed(21);
#declare Craters = function {
  0
  #for (Lane, 0, 2) #for (I, 0, 13)
    #local Radius = 1.8 + 3.6*pow(rand(Dice), 1.5);
    #local PitX = 20 + 40*Lane + 20*(rand(Dice) - .5);
    #local PitY = (I + .6*rand(Dice))*120/14;
    + (.5 + Radius/8)*Crater(f_r(x - PitX, Wrapped(y - PitY, 120), 0)/Radius)
  #end #end
}

#declare Height = function {
  .56 + .3*min(1, pow(Aside(x, y, 0)/11, 2)) + .62*(LoopFractal(x, y, 7, 120) - .5) + .22*Craters(x, y, 0)
  - .13*Rille(x, y, 0)
}
#declare Rock = pigment {
  function {
    min(.999, max(0, .1 + .62*Height(x + .5, y - .5, 0) + .1*Craters(x + .5, y - .5, 0)
                     + .7*(LoopFractal(x + 200, y, 13, 120) - .5)))
  }
  color_map { [0 rgb <.13, .14, .25>] [.35 rgb <.28, .3, .42>] [.65 rgb <.46, .46, .53>] [1 rgb <.66, .63, .62>] }
}

plane {
  z, 0
  #if (Heights)
    pigment { function { min(.999, max(.26, Height(x, y, 0))) } color_map { [0 rgb 0] [1 rgb 1] } }
  #else
    pigment { Rock }
  #end
  finish { ambient 0 diffuse 0 emission 1 }
}
