// The sunset beyond the fortress. The game shows it through the canyon and above the mist, a window some
// 60 pixels wide near the top, so the horizon is high and everything that matters is close to the sun.
#version 3.7;
#include "common/sheet.inc"
#include "ocean/painting.inc"

// From here on x goes right from the sun and y up from the horizon, two units to the pixel.
#declare SunHeight = 27;
#declare FromSun = function(x, y) { sqrt(x*x + pow(y - SunHeight, 2)) }
#declare Warmth = function(x, y) { exp(-sqrt(x*x*.3 + pow(y - SunHeight*.7, 2))/58) }

// A deck of cloud in perspective: it thins toward the sun, and its near side catches the light.
#declare Deck = function(x, y) {
  max(0, .62*Rough(x/(y + 22)*1.3 + 3, 420/(y + 22), 6.2) + .24*Billow(x/(y + 22)*7, 1500/(y + 22), 2) - .02 - .42*exp(-pow(FromSun(x*.6, y)/17, 2)))
}
#declare Underlit = function(x, y) { Clamp(.2 + 2.3*(Deck(x, y) - Deck(x*.985, y - .7 - y*.035)) + .75*Warmth(x, y) - .55*Deck(x, y)) }
#declare Cirrus = function(x, y) { Ramp(Rough((x + y)/(y + 40)*1.1, 700/(y + 40), 13) + .35*Wobble(x/3, y/1.2, 0), .1, 1.1) }

#declare Sky = pigment {
  function { Clamp(.92*Warmth(x, y) + .2*exp(-y/30) + .035*Wobble(atan2(x, y - SunHeight)*7, 0, 0)*Ramp(FromSun(x, y), 10, 50)) }
  color_map {
    [.05 rgb Screen(18, 20, 62)] [.18 rgb Screen(48, 36, 98)] [.32 rgb Screen(118, 52, 110)] [.48 rgb Screen(214, 58, 62)]
    [.66 rgb Screen(250, 100, 30)] [.84 rgb Screen(255, 150, 24)] [1 rgb Screen(255, 200, 60)]
  }
}

// Far islands, as heights above the horizon.
#declare FarRange = function(x) { Ramp(abs(x + 6), 10, 90)*(17 + 11*Rough(x/26, 0, 3)) }
#declare NearRange = function(x) { Ramp(abs(x - 4), 52, 150)*(30 + 17*Rough(x/33, 0, 8)) - 4 }
// The towers of the citadel, on a rock to the left of the sun.
#declare Tower = function(x, AtX, Width, Height) { Height*Ramp(abs(x - AtX), Width/2 + 1.2, Width/2 - .6) }
#declare Citadel = function(x) {
  max(Tower(x, -27, 1.4, 44), Tower(x, -27, 5.5, 30), Tower(x, -35, 4, 22), Tower(x, -19, 3, 19), Tower(x, -43, 1.4, 27), Tower(x, -29, 27, 12),
      9*Ramp(abs(x + 34), 36, 10)) - 1
}
#declare Ripple = function(x, y) { .8*Rough(x/(14 - y)*4.5, 34*ln(6 - y), 1) + .5*Wobble(x/3.5, y/.7, 0) }

plane {
  z, 0
  texture { pigment { Sky } finish { Unlit } }
  texture { pigment { function { .4*Cirrus(x, max(0, y))*Ramp(y, 25, 70) } Wash(Screen(250, 140, 130)) } finish { Unlit } }
  texture {
    pigment { function { Clamp(Ramp(FromSun(x, y), 17.5, 16) + .55*exp(-FromSun(x, y)/16)) } Wash(<1.4, 1.25, .62>) }
    finish { Unlit }
  }
  texture {
    pigment {
      function { Ramp(Deck(x, max(0, y)), 0, .16)*Ramp(y, 0, 22)*.97 }
      pigment_map {
        [0 rgbt <.8, .13, .08, 1>]
        [1 function { Underlit(x, max(0, y)) }
           color_map {
             [0 rgb Screen(34, 22, 58)] [.25 rgb Screen(72, 34, 76)] [.5 rgb Screen(160, 56, 76)] [.75 rgb Screen(244, 120, 62)]
             [1 rgb Screen(255, 214, 128)]
           }]
      }
    }
    finish { Unlit }
  }
  texture { pigment { function { .8*Ramp(y - FarRange(x), .5, -.5) } Wash(Screen(128, 52, 82)) } finish { Unlit } }
  texture { pigment { function { Ramp(y - Citadel(x), .5, -.5) } Wash(Screen(40, 10, 40)) } finish { Unlit } }
  // The sea, and the sun's path on it.
  texture {
    pigment {
      function { select(y, 1, 0) }
      pigment_map {
        [0 rgbt 1]
        [1 function { Clamp(.2 + .3*exp(y/40 - abs(x)/150) + (.16 + .3*exp(-pow(x/(14 - .3*y), 2)))*Ripple(x, min(0, y)) + .66*exp(y/600 - pow(x/(14 - .3*y), 2))) }
           color_map {
             [0 rgb Screen(14, 14, 42)] [.2 rgb Screen(70, 16, 96)] [.4 rgb Screen(190, 30, 70)] [.65 rgb Screen(255, 100, 10)]
             [1 rgb Screen(255, 220, 70)]
           }]
      }
    }
    finish { Unlit }
  }
  texture {
    pigment { function { .95*Ramp(y - NearRange(x), .5, -.5)*Ramp(y + 4 + NearRange(x)*.25, -2, 1)*Ramp(NearRange(x), -4, -3) } Wash(Screen(46, 24, 58)) }
    finish { Unlit }
  }
  // The glare spills over everything.
  texture { pigment { function { .14*exp(-FromSun(x*.7, y)/26) } Wash(<1.3, .5, .12>) } finish { Unlit } }
  scale .5 translate <160, -54, 0>
}
