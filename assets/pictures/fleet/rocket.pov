// The fleet's rocket, nose up: coasting, then burning.
#version 3.7;
#declare SheetWidth = 80;
#declare SheetHeight = 80;
#include "common/sheet.inc"
#include "fleet/armour.inc"

Skylight(0)

#declare Fins = union {
  object { Slab(array[4] { <4, -5>, <13, -17>, <13, -24>, <4, -19> }, 1, 1.2) Paint(Crimson*1.5) }
  object { Slab(array[3] { <4, 17>, <9, 9>, <4, 9> }, .8, .8) Paint(Crimson*1.5) }
  object { Pod(<6, -9, -1>, <2.2, 9, 2.2>) texture { Steel } }
  Lamp(<12.4, -20, -1>, 1, LampAmber)
}
#declare Rocket = union {
  object { Pod(16*y, <5.1, 13, 5.1>) Paint(Crimson*1.7) }
  Lamp(<0, 20, -4>, 1.5, EyeGlow)
  cylinder { 16*y, -14*y, 5 Plated(Ivory, 6) }
  cylinder { 15*y, 13.5*y, 5.3 texture { Gunmetal } }
  cylinder { 8*y, 3*y, 5.15 Hazard(5) }
  cylinder { -8*y, -17*y, 5.3 Ribbed(<.5, .5, .55>, 2) }
  cone { -16*y, 3, -22*y, 4.8 texture { Gunmetal } }
  box { <-.6, -20, -9>, <.6, -6, 0> Paint(Crimson*1.5) }
  Pair(Fins)
}

object { Rocket translate Cell(0, 0, 40, 80) }
union {
  object { Rocket }
  object { Exhaust(15, 4.8, JetGlow) translate -23*y }  // its tip two pixels short of the cell's edge
  Pair(object { Exhaust(9, 1.8, JetGlow) translate <6.5, -19, -3> })
  translate Cell(40, 0, 40, 80)
}
