// Deep water under a fresh breeze, seen from low down. It tiles from top to bottom.
#version 3.7;
#declare SheetHeight = 160;
#include "common/sheet.inc"
#declare Period = 160;
#declare Swell = 52;
#declare Wind = 16;
#include "ocean/waves.inc"

// The sun's glare lies toward the left.
#declare Glare = function(x) { exp(-pow((x - 85)/120, 2)) }

plane {
  z, 0
  texture {
    pigment {
      function { Clamp(.38 + (.1 + .035*Glare(x))*Slope(x, y) + .035*Crest(x, y) + .11*Glare(x)) }
      color_map {
        [0 rgb Screen(8, 16, 44)] [.3 rgb Screen(13, 32, 70)] [.5 rgb Screen(20, 52, 94)] [.66 rgb Screen(34, 80, 122)]
        [.77 rgb Screen(56, 116, 154)] [.84 rgb Screen(108, 158, 186)] [.92 rgb Screen(190, 214, 224)]
      }
    }
    finish { Unlit }
  }
  // Green light through the crests.
  texture { pigment { function { .24*Ramp(Crest(x, y), .5, 2.6) } Wash(Screen(16, 112, 122)) } finish { Unlit } }
  // Whitecaps, and the lace they leave behind.
  texture {
    pigment {
      function { Ramp(Crest(x, y), .9, 2.6)*(.5*Ramp(Crest(x, y) + 1.3*Patches(x, y, 3, 2.4), 2.3, 3.4) + .16*Ramp(abs(Patches(x, y, 7, 6)), .16, 0)) }
      Wash(Screen(176, 222, 238))
    }
    finish { Unlit }
  }
}
