// Half of the flagship's second form: Half is -1 for the left and 1 for the right, which also has the beaks.
// The halves are drawn 238 pixels apart, so they share two columns.
#version 3.7;
#declare SheetWidth = 240;
#declare Ruined = true;
#include "common/sheet.inc"
#include "fleet/flagship.inc"

Skylight(0)

union {
  object { Flagship() }

  // Soot: an unseen, blotched pane overhead darkens whatever lies under its stains.
  box {
    <-400, -200, -41>, <400, 147, -40.99> no_image
    pigment {
      wrinkles scale <24, 34, 24>
      color_map { [.36 rgbf <.96, .92, .88, 1>] [.52 rgbf <.62, .52, .45, 1>] [.66 rgbf <.26, .22, .2, 1>] }
    }
  }

  // Firelight.
  #declare Fires = array[7] { <0, 0>, <-48, 14>, <70, -12>, <-102, -4>, <122, 6>, <-165, -8>, <8, 52> }
  #for (I, 0, 6)
    light_source { <Fires[I].x, Fires[I].y, (I = 0 ? -36 : -22)> rgb <1.5, .33, .04> fade_distance 14 fade_power 3 shadowless }
  #end
  rotate 180*z translate <120 - 119*Half, -52, 0>
}

#if (Half = 1)
  #declare BeakCells = array[3] { 20, 70, 130 }
  #for (Frame, 0, 2)
    object { Beak(Frame/2) translate -y*108 rotate 180*z translate <BeakCells[Frame], -220, 0> }
  #end
#end
