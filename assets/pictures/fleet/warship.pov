// A ship of the fleet, nose up, with its ball guns at (42, 18): near, and then far off in the haze.
#version 3.7;
#declare SheetWidth = 160;
#declare SheetHeight = 80;
#include "common/sheet.inc"
#include "fleet/armour.inc"

Skylight(Haze)

#declare Khaki = <.36, .3, .16>;
#declare Side = union {
  #for (I, 0, 3)
    object { Blade(17, 4, 0, Crimson, Ivory) rotate (184 + I*7)*z translate <52 + I*6, -8 - I*2.5, 4> }
  #end
  Cladding(<9, -20, -3>, <36, -13, -1>, <36, 9, -1>, <9, 17, -3>, 4, 4, Khaki, 2)
  Cladding(<9, 17, -3>, <36, 9, -1>, <36, 14, 3>, <7, 26, 2>, 3, 1, Crimson, 9)
  Cladding(<48, -13, -1>, <74, -20, 1>, <74, -10, 1>, <48, 6, -1>, 4, 2, Khaki, 6)
  object { Plate(<48, 6, -1>, <74, -10, 1>, <74, -5, 3>, <48, 12, 3>, 1, .7) Skin(Crimson) }
  object { Blade(34, 3, -2, Ivory, Crimson) translate <76, -24, -1> }
  Lamp(<76, -19, -3>, 1.2, LampRed)
  object { LiftFan(8.5, Ivory) translate <23, -2, -5.5> }
  object { Thruster(13, 3.6, Pewter) translate <22, -18, -1> }

  // The boom: gun at the front, engine at the back.
  object { Loft(array[5] { <1, 35, 1>, <6, 27, 4>, <9, 16, 5>, <7.5, 0, 6>, <6.5, -16, 5> }, .5) translate 42*x Skin(Khaki*1.2) }
  object { BallGun(5.6, Crimson*1.4) translate <42, 18, -6> }
  object { Greebles(7, 17, 2, 10, 4, Machinery) translate <42, -2, -6> }
  object { Thruster(17, 5, Khaki) translate <42, -15, -3> }

  Cladding(<3, -24, -10>, <11, -22, -5>, <11, 14, -5>, <3, 20, -10>, 1, 5, Ivory*.8, 12)
  LampRow(<12, -18, -6>, <12, 12, -6>, 6, .6, LampAmber)
  object { Blade(19, 4, 2, Crimson, Ivory) rotate 208*z translate <5, -22, -2> }
}

union {
  Pair(Side)
  object { Loft(array[5] { <.6, 39, .6>, <6, 29, 5>, <10, 16, 8>, <10, -20, 8>, <6, -27, 5> }, .35) Skin(Ivory) }
  object { Greebles(7, 22, 2.5, 12, 9, Machinery) translate <0, -13, -9> }
  object { Slab(array[6] { <-3, 9>, <3, 9>, <6.5, 2>, <5, -7>, <-5, -7>, <-6.5, 2> }, 3, 2) translate <0, 7, -12> Skin(Crimson*1.2) }
  Lamp(<0, 6, -14>, 2.6, LampAmber)
  Pair(object { Pod(0, <1.1, 3.6, 1.2>) rotate 20*z translate <3.4, 25, -5.6> Hot(EyeGlow) })
  object { Thruster(12, 4.4, Pewter) translate <0, -22, -3> }
  translate Cell(0, 0, 160, 80)
}
