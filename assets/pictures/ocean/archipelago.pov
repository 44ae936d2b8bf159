// The islands from very high up: one view 480 pixels tall, of which Top is the first row to draw.
// Flight starts at the bottom over open water and atolls, and ends over the big volcanic island.
#version 3.7;
#include "common/sheet.inc"
#include "ocean/painting.inc"

// From here on x and y are the view's own pixels, y counting down.
#declare Hill = function(x, y, AtX, AtY, Wide, Long) { exp(-pow((x - AtX)/Wide, 2) - pow((y - AtY)/Long, 2)) }
#declare Atoll = function(x, y, AtX, AtY, Radius) {
  exp(-pow((sqrt(pow(x - AtX + .3*(y - AtY), 2) + pow((y - AtY)*.8, 2)) - Radius)/7, 2))*.52
  + .5*Ramp(sqrt(pow(x - AtX + .3*(y - AtY), 2) + pow((y - AtY)*.8, 2)), Radius + 16, Radius - 2)
}
#declare Massif = function(x, y) {
  1.75*Hill(x, y, 232, 98, 50, 56) + 1.05*Hill(x, y, 285, 160, 44, 30) + .85*Hill(x, y, 176, 52, 30, 22)
  + 1.45*Hill(x, y, 44, 212, 34, 44) + 1.0*Hill(x, y, 92, 160, 17, 15) + 1.0*Hill(x, y, 128, 128, 11, 11)
  + 1.3*Hill(x, y, 268, 300, 22, 26) + .9*Hill(x, y, 232, 262, 12, 12) + 1.05*Hill(x, y, 296, 420, 17, 13)
  + .55*Hill(x, y, 250, 350, 46, 44) + .45*Hill(x, y, 40, 60, 40, 30)
  + Atoll(x, y, 72, 376, 27)*.92 + Atoll(x, y, 206, 446, 12)*.86
}
#declare Bedrock = function(x, y) { Massif(x + 15*Rough(x/44, y/44, 1), y + 15*Rough(x/44, y/44, 9)) }

// The big island's cone, with gullies down its sides and a crater in its top.
#declare Volcano = function(x, y) {
  Hill(x, y, 232, 98, 34, 36)*(.2 - .3*abs(Wobble(sin(atan2(x - 232, y - 98))*3.2, cos(atan2(x - 232, y - 98))*3.2, Wobble(x/14, y/14, 0)*.6)))
  + .22*Hill(x, y, 232, 98, 13, 13) - .62*Hill(x, y, 232, 98, 5.5, 5.5)
}

// Above 0 is land, 1 the summit; -1 is the floor of the deep. Ridges grow with the height.
#declare Carve = function(x, y, Rock) {
  Rock - .86 + (.025 + .13*min(1, Rock))*Rough(x/15, y/15, 3) + max(0, Rock - .9)*(.36 - .8*Billow(x/19, y/19, 5)) + Volcano(x, y)
}

// Working out the ground is slow, so it is done once, into a map two points to the pixel.
#declare GroundMap = function {
  pattern {
    image_pattern { function 720, 640 { Clamp(.35 + .3*Carve(x*360 - 20, y*320 + Top - 40, Bedrock(x*360 - 20, y*320 + Top - 40))) } interpolate 2 }
  }
}
#declare Ground = function(x, y) { (GroundMap((x + 20)/360, 1 - (y - Top + 40)/320, 0) - .35)/.3 }

// Sun on the slopes, and the shadow of whatever stands between a place and the sun.
#declare Sunlight = function(x, y) {
  Clamp(.5 + 6.5*(Ground(x + .5, y + .5) - Ground(x - .5, y - .5)) + .13*Wobble(x/1.3, y/1.3, 0))
  *(1 - .6*Ramp(max(Ground(x - 3, y - 3) - .08, Ground(x - 7, y - 7) - .19) - Ground(x, y), 0, .07))
}

// Fair-weather cumulus in streets along the wind, and a cap on each high island.
#declare CloudCover = function(x, y) {
  .42*Wobble((x + .5*y)/70, (y - .5*x)/120, 21.4) + .45*Hill(x, y, 310, 30, 50, 44) + .5*Hill(x, y, 10, 300, 50, 30) + .4*Hill(x, y, 300, 376, 60, 14) + .42*Hill(x, y, 30, 456, 70, 18)
  + .55*Hill(x, y, 290, 226, 50, 20) + .5*Hill(x, y, 30, 100, 50, 34) - .16*Hill(x, y, 160, 240, 70, 900) - .3*Hill(x, y, 72, 376, 50, 50)
}
#declare Cloud = function(x, y) { max(0, CloudCover(x, y) + .27*Wobble(x/13, y/11, 2) + .5*Billow(x/11, y/11, 14) - .47) }

// A ship's wake, spreading behind a speck that steams along (DirX, DirY).
#declare WakeShape = function(Aft, Abeam) {
  Ramp(Aft, -1, 0)*(exp(-Aft/13)*exp(-pow(Abeam/.7, 2)) + .3*exp(-Aft/9)*exp(-pow((abs(Abeam) - .3*Aft)/.6, 2)))
}
#declare Wake = function(x, y, AtX, AtY) { WakeShape(.8*(y - AtY) - .6*(x - AtX), .6*(y - AtY) + .8*(x - AtX)) }

// A straight strip of concrete: runway, road or jetty.
#declare StripShape = function(Along, Abeam, Length, Width) { Ramp(abs(Along), Length/2 + .4, Length/2 - .4)*Ramp(abs(Abeam), Width/2 + .4, Width/2 - .4) }
#declare Strip = function(x, y, AtX, AtY, Turn, Length, Width) {
  StripShape((x - AtX)*cos(Turn) + (y - AtY)*sin(Turn), (y - AtY)*cos(Turn) - (x - AtX)*sin(Turn), Length, Width)
}
#declare Roofs = function { pattern { cells scale 1.1 rotate 35*z } }

#macro Terrain(Light)
  function { Clamp(.8*Ground(x, y) + .07*Wobble(x/5, y/5, 8)*Ramp(Ground(x, y), .02, .12)) }
  color_map {
    [.012 rgb Screen(176, 166, 126)*(Light*.4 + .5)] [.035 rgb Screen(70, 104, 52)*Light] [.14 rgb Screen(36, 80, 42)*Light]
    [.36 rgb Screen(58, 92, 46)*Light] [.55 rgb Screen(98, 102, 62)*Light] [.72 rgb Screen(108, 92, 78)*Light] [1 rgb Screen(130, 120, 116)*Light]
  }
#end

plane {
  z, 0
  // Water, by its depth.
  texture {
    pigment {
      function { Clamp(1 + Ground(x, y) + .05*Rough(x/4, y/4, 6)*Ramp(Ground(x, y), -.5, -.2)) }
      color_map {
        [.1 rgb Screen(8, 32, 74)] [.2 rgb Screen(9, 42, 88)] [.5 rgb Screen(11, 58, 104)] [.64 rgb Screen(14, 86, 122)]
        [.76 rgb Screen(26, 120, 136)] [.9 rgb Screen(48, 144, 144)] [1 rgb Screen(104, 166, 148)]
      }
    }
    finish { Unlit }
  }
  // Coral heads.
  texture {
    pigment {
      function { .7*Ramp(Rough(x/6, y/6, 30), .1, .5)*Ramp(Ground(x, y), -.34, -.22)*Ramp(Ground(x, y), -.03, -.1) }
      Wash(Screen(20, 74, 88))
    }
    finish { Unlit }
  }
  // Swell, picked out where the sun glances off it and smoothed away along the currents.
  texture {
    pigment {
      function {
        (.03 + .2*Hill(x, y, 110, 290, 130, 150))*(.75 + .4*Rough(x/60 + Wobble(x/70, y/70, 4), y/34, 17))
        *Clamp(.4 + .5*Wobble((x - .5*y)/5, (y + .5*x)/1.4, 0) + .2*sin((y + .5*x)*1.25 + 5*Wobble(x/22, y/22, 3)))
      }
      Wash(Screen(76, 150, 190))
    }
    finish { Unlit }
  }
  // Surf on the reef's edge and on the beaches; a convoy.
  texture {
    pigment {
      function {
        Clamp(.6*Ramp(abs(Ground(x, y) + .27), .034, 0)*Ramp(Ground(x, y) - Ground(x - 1, y - 1), -.03, .04)*Ramp(abs(Ground(x + 1, y) - Ground(x - 1, y)) + abs(Ground(x, y + 1) - Ground(x, y - 1)), .03, .08)*Ramp(Wobble(x/4, y/4, 2), -.5, .4)
              + .45*Ramp(Ground(x, y), -.03, 0)*Ramp(Wobble(x/3, y/3, 5), -.6, .5)
              + .5*(Wake(x, y, 168, 318) + Wake(x, y, 160, 340) + Wake(x, y, 146, 322) + Wake(x, y, 176, 196)))
      }
      Wash(Screen(206, 226, 228))
    }
    finish { Unlit }
  }
  // Land.
  texture {
    pigment {
      function { select(Ground(x, y), 0, .1 + .89*Sunlight(x, y)) }
      pigment_map { [.05 rgbt 1] [.1 Terrain(<.13, .2, .36>)] [.55 Terrain(<.8, .85, .9>)] [1 Terrain(<2, 1.85, 1.45>)] }
    }
    finish { Unlit }
  }
  // The enemy's airfield and harbour.
  texture {
    pigment {
      function {
        .62*max(Strip(x, y, 284, 151, -.3, 36, 2.2), Strip(x, y, 280, 150, .75, 22, 1.6), .7*Strip(x, y, 285, 155, -.3, 26, .8),
                #for (Jetty, 0, 2) Strip(x, y, 225 + 4.5*Jetty, 152 + 3*Jetty, 2.15, 9, 1), #end
                Ramp(Roofs(x, y, .5)*(Hill(x, y, 235, 146, 13, 8) + Hill(x, y, 274, 160, 6, 4) + Hill(x, y, 60, 222, 6, 9)), .3, .7)*Ramp(Ground(x, y), 0, .02))
      }
      Wash(Screen(186, 180, 168))
    }
    finish { Unlit }
  }
  // The clouds' shadows, then the clouds.
  texture { pigment { function { .62*Ramp(Cloud(x - 6, y - 7), 0, .22) } Wash(Screen(3, 14, 40)) } finish { Unlit } }
  texture {
    pigment {
      function { pow(Ramp(Cloud(x, y), 0, .26), 1.4)*.92 }
      pigment_map {
        [0 rgbt <.3, .38, .5, 1>]
        [1 function { Clamp(.62 + 1.7*(Cloud(x + .7, y + .7) - Cloud(x - .7, y - .7)) + .9*(Cloud(x, y) - Cloud(x - 3.5, y - 3.5))) }
           color_map { [0 rgb Screen(78, 102, 140)] [.55 rgb Screen(146, 164, 188)] [1 rgb Screen(204, 208, 210)] }]
      }
    }
    finish { Unlit }
  }
  // Miles of air, and streaks of cirrus in it.
  texture {
    pigment { function { .035 + .09*Ramp(Rough((x + .6*y)/150, (y - .6*x)/34, 40), 0, 1.1) } Wash(Screen(84, 150, 210)) }
    finish { Unlit }
  }
  translate -y*Top scale <1, -1, 1>
}
