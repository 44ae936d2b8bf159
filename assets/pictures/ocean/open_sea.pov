// Deep water under a fresh breeze, seen from low down. It tiles from top to bottom.
#version 3.7;
#declare SheetHeight = 160;
#include "common/sheet.inc"
#declare Period = 160;
#declare Swell = 52;
#declare Wind = 22;
#include "ocean/waves.inc"

// The sun's glare lies toward the left.
#declare Glare = function(x) { exp(-pow((x - 85)/120, 2)) }

plane {
  z, 0
  texture {
    pigment {
      function { Clamp(.4 + .125*Slope(x, y) + .04*Crest(x, y) + .1*Glare(x)) }
      color_map {
        [0 rgb Screen(4, 22, 52)] [.3 rgb Screen(7, 42, 82)] [.5 rgb Screen(12, 62, 106)] [.66 rgb Screen(28, 88, 130)]
        [.8 rgb Screen(62, 122, 158)] [.9 rgb Screen(112, 160, 186)] [1 rgb Screen(205, 222, 226)]
      }
    }
    finish { Unlit }
  }
  // Green light through the crests.
  texture { pigment { function { .3*Ramp(Crest(x, y), .2, 2.4) } Wash(Screen(16, 112, 122)) } finish { Unlit } }
  // Whitecaps, and the lace they leave behind.
  texture {
    pigment {
      function { .5*Ramp(Crest(x, y) + 1.1*Patches(x, y, 4, 3), 2.2, 3.3) + .035*Ramp(abs(Patches(x + .4*Crest(x, y), y, 17, 26)), .09, 0)*Ramp(Patches(x + 500, y, 60, 50), -.1, .6) }
      Wash(Screen(205, 225, 232))
    }
    finish { Unlit }
  }
}
