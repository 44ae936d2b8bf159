// The mid-boss with its silos shut and open, and its two arms.
#version 3.7;
#declare SheetHeight = 144;
#include "common/sheet.inc"
#include "fleet/midboss.inc"

Skylight(0)
#for (Frame, 0, 1)
  object { Guardian(Frame) translate Cell(160*Frame, 0, 160, 80) }
  object { Arm() translate Cell(24*Frame, 80, 24, 64) }
#end
