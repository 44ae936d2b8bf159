// The density of the haze overlay, 40 by 240. The noise is sampled round a torus, so it tiles both ways:
// the game reads two rows side by side. Two layers of it must be as thick as the software haze, which hides
// the changes of scenery.
#version 3.7;
#declare SheetWidth = 40;
#include "common/sheet.inc"
#include "functions.inc"

#declare Across = 2*pi/40;
#declare Down = 2*pi/240;
#declare Ring = function(x, y, Zoom) {
  f_noise3d(Zoom*(3.4 + .55*cos(x*Across))*cos(y*Down), Zoom*(3.4 + .55*cos(x*Across))*sin(y*Down),
      Zoom*.55*sin(x*Across))
}
plane {
  z, 0
  pigment { function { min(.85, .32 + .85*pow(max(0, .8*Ring(x, y, 1) + .35*Ring(x, y, 2.3) - .2), 1.3)) } }
  finish { ambient 0 diffuse 0 emission 1 }
}
