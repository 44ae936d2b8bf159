// The program's icon: the ship on a badge of dusk sky.
#version 3.7;
#declare SheetWidth = 64;
#declare SheetHeight = 64;
#include "common/sheet.inc"
#include "craft/player.inc"

union {
  disc {
    z*12, z, 29 hollow
    pigment {
      function { .5 + y/60 }
      color_map { [0 rgb <1, .25, .03>] [.35 rgb <.22, .02, .1>] [.8 rgb <.004, .008, .07>] }
    }
    finish { ambient 0 diffuse 0 emission 1 }
  }
  torus { 29.4, 1.7 rotate 90*x translate z*10 texture { Steel } }
  union { Raven(0, true) RavenJets(6) scale 1.5 rotate 14*y rotate -35*z }
  translate Cell(0, 0, 64, 64)
}
