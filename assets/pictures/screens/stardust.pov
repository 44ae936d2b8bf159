// A veil of nebula and stars that is added over the ending's card. It fades out toward every edge.
#version 3.7;
#declare SheetWidth = 160;
#include "common/sheet.inc"
#include "functions.inc"

#declare Fade = function { pow(max(0, 1 - f_r((x - 80)/80, (y + 120)/120, 0)), .9) }
#declare Wisps = function { pattern { wrinkles turbulence .5 lambda 2.4 omega .6 scale 52 } }
plane {
  z, 0
  pigment {
    function { min(.999, Fade(x, y, 0)*pow(Wisps(x + .4*y, y, 0), 3)*2.4) }
    color_map { [.03 rgb 0] [.25 rgb <.012, .03, .17>] [.55 rgb <.09, .07, .36>] [1 rgb <.2, .26, .6>] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}

#declare Dice = seed(5);
#for (Star, 1, 110)
  #declare Where = <160*rand(Dice), -240*rand(Dice), -1>;
  sphere {
    Where, .35 + .6*pow(rand(Dice), 4)
    pigment { rgb <.8, .9, 1.3>*min(1, 3*Fade(Where.x, Where.y, 0)) } finish { ambient 0 diffuse 0 emission 1 }
  }
#end
