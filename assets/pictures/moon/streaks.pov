// Lights that rush past overhead in the tunnel. They are added over the fight, so the middle stays clear.
#version 3.7;
#declare SheetHeight = 120;
#include "common/sheet.inc"
#include "moon/craters.inc"

#declare Streaks = function {
  pow(LoopNoise(x*22, y, 70, 120), 5)*(1.5*pow(abs(x - 160)/160, 2) + .05)*2.4
}
plane {
  z, 0
  pigment {
    function { min(.999, Streaks(x, y, 0)) }
    color_map { [.06 rgb 0] [.35 rgb <.002, .014, .045>] [1 rgb <.04, .15, .26>] }
  }
  finish { ambient 0 diffuse 0 emission 1 }
}
