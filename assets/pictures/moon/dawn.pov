// What waits at the tunnel's far end: the sun coming up over the edge of home.
#version 3.7;
#include "common/materials.inc"
#include "moon/worlds.inc"
global_settings { assumed_gamma 1 }
camera { orthographic location -z*2000 right x*320 up y*240 }

// The planet's middle is far below the picture. The sun stands on its edge.
#declare Radius = 400;
#declare MiddleX = 60;
#declare MiddleY = -398;
#declare SunX = -62;
#declare SunY = -15;
#declare Altitude = function { f_r(x - MiddleX, y - MiddleY, 0) - Radius }
#declare FromSun = function { f_r(x - SunX, y - SunY, 0) }

#macro Veil(Depth, Colours)
  plane { z, Depth pigment { Colours } finish { ambient 0 diffuse 0 emission 1 } no_shadow hollow }
#end

#if (Air)
  // Layers of light, summed: the blue of the limb, the red band under the sun, and the glare.
  #declare Light = pigment {
    average pigment_map {
      [1 function { .999*exp(select(Altitude(x, y, 0), Altitude(x, y, 0)/13, -Altitude(x, y, 0)/4.5))
                    *(.45 + .55*exp(-FromSun(x, y, 0)/130)) }
         color_map { [0 rgb 0] [.35 rgb <.02, .2, 1.1>] [.7 rgb <.4, 1.2, 2.6>] [1 rgb <1.5, 2.2, 2.6>] }]
      [1 function { .999*exp(-abs(Altitude(x, y, 0) + 1)/3.5 - FromSun(x, y, 0)/60) }
         color_map { [0 rgb 0] [.3 rgb <1.6, .25, 0>] [1 rgb <6, 3, .3>] }]
      [1 function { min(.999, 5/(.01 + FromSun(x, y, 0))
                              *(1 + .45*pow(abs(cos(3*atan2(x - SunX, y - SunY) + .5)), 24))) }
         color_map { [.035 rgb 0] [.12 rgb <.07, .035, .07>] [.3 rgb <.7, .35, .2>] [.6 rgb <2.6, 1.9, 1>] [1 rgb 5] }]
    }
  }
  Veil(0, Light)
#else
  light_source { <-2600, 5600, 7200>*100 rgb <1.5, .95, .6> parallel point_at 0 }
  light_source { <0, 1, -1>*1e5 rgb <.02, .045, .14> parallel point_at 0 shadowless }
  object { Home(3.2) rotate <70, 10, 0> scale Radius translate <MiddleX, MiddleY, 0> }

  #declare Wisps = function { pattern { wrinkles turbulence .4 omega .62 scale 70 } }
  #declare Galaxy = pigment {
    function { min(.999, 2.1*pow(Wisps(x, y, 0), 2)*exp(-pow((y - 40 - .5*x)/55, 2))) }
    color_map { [0 rgb <.001, .001, .005>] [.35 rgb <.005, .006, .028>] [.7 rgb <.026, .014, .06>] [1 rgb <.07, .05, .11>] }
  }
  Veil(900, Galaxy)
  #declare Dice = seed(3);
  #for (Star, 1, 420)
    sphere {
      <320*rand(Dice) - 160, 190*rand(Dice) - 70, 800>, .25 + .5*pow(rand(Dice), 7) no_shadow
      Lit((<.6, .7, 1> + <.4, .2, -.1>*rand(Dice))*(.25 + .8*rand(Dice)))
    }
  #end
#end
