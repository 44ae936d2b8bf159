// The flagship as it arrives, and its beak shut, opening and open. Haze veils the far set.
#version 3.7;
#include "common/sheet.inc"
#include "fleet/flagship.inc"

Skylight(Haze)
object { Flagship() rotate 180*z translate <160, -52, 0> }

#declare BeakCells = array[3] { 20, 70, 130 }
#for (Frame, 0, 2)
  object { Beak(Frame/2) translate -y*108 rotate 180*z translate <BeakCells[Frame], -220, 0> }
#end
