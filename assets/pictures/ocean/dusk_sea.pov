// One of three squares of evening sea that join end to end. The game stretches each to 320 by 320 and draws it
// upside down, with square 0 the farthest ahead.
#version 3.7;
#include "common/sheet.inc"
#declare Period = 960;
#declare Swell = 56;
#declare Wind = -8;
#include "ocean/waves.inc"

// The path of the low sun, straight ahead.
#declare SunPath = function(x, y) { exp(-pow((x - 160 + 14*Patches(x, y, 90, 40))/62, 2)) }

plane {
  z, 0
  texture {
    pigment {
      function { Clamp(.33 + Slope(x*.8, y)*(.1 + .035*SunPath(x, y)) + .19*SunPath(x, y)) }
      color_map {
        [0 rgb Screen(9, 11, 34)] [.25 rgb Screen(19, 22, 58)] [.42 rgb Screen(40, 33, 78)] [.56 rgb Screen(74, 42, 86)]
        [.7 rgb Screen(122, 58, 80)] [.84 rgb Screen(172, 92, 70)] [1 rgb Screen(226, 160, 100)]
      }
    }
    finish { Unlit }
  }
  translate -320*Square*y scale <1, .75, 1>
}
