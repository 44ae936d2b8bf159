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

#declare Dice = seed(21);
#declare Craters = function {
  0
  #for (Lane, 0, 2) #for (I, 0, 8)
    #local Radius = 4.4 + 3*rand(Dice);
    #local PitX = 20 + 40*Lane + 16*(rand(Dice) - .5);
    #local PitY = (I + .6*rand(Dice))*120/9;
    + Radius/7*Crater(f_r(x - PitX, Wrapped(y - PitY, 120), 0)/Radius)
  #end #end
}

// A tile has one shade, so these are kept smooth: the fine detail is in the soil's grain.
#declare Height = function {
  .47 + .36*min(1, pow(Aside(x, y, 0)/13, 3)) + .26*(LoopNoise(x, y, 10, 120) - .5) + .14*Craters(x, y, 0)
}
#declare Rock = pigment {
  function {
    min(.999, max(0, .17 + .62*Height(x + .5, y - .5, 0) + .12*Craters(x + .5, y - .5, 0)
                     + .4*(LoopNoise(x + 200, y, 13, 120) - .5)))
  }
  // Blue with the light of home: a neutral grey would round to pink and green tiles in 16 bits.
  color_map { [0 rgb <.26, .31, .49>] [.4 rgb <.39, .46, .62>] [1 rgb <.6, .68, .8>] }
}

plane {
  z, 0
  #if (Heights)
    pigment { function { min(.999, max(.32, Height(x, y, 0))) } color_map { [0 rgb 0] [1 rgb 1] } }
  #else
    pigment { Rock }
  #end
  finish { ambient 0 diffuse 0 emission 1 }
}
