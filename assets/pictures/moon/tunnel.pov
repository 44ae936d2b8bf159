// One bay of the tunnel from above, 120 long. Its neighbours are there to cast their shadows into it.
#version 3.7;
#declare SheetHeight = 120;
#include "common/sheet.inc"
#include "moon/works.inc"

// The right half, with x = 0 on the tunnel's axis. It steps up from the conduit to the wall.
#declare Half = union {
  // The conduit, and the magnets that ring it.
  box { <0, 0, 20>, <30, 120, 21> Ribbed(Pit*2.5, 4) }
  cylinder { <0, 0, 20>, <0, 120, 20>, 6 pigment { aoi color_map { [.6 rgb 0] [1 rgb Coolant*.4] } } finish { emission 1 diffuse 0 } }
  cylinder { <13, 0, 19>, <13, 120, 19>, 2.5 Metal(Girder*.6) }
  #for (Y, 15, 105, 30) object { Block(<19, 11, 8>, 2) translate <0, Y, 15> Metal(Slate*.8) } #end

  // The deck.
  #for (Y, 30, 90, 60)
    object { Block(<36, 58, 6>, 1.5) translate <39, Y, 17> Plated(Slate*.62, 12) }
    #for (Stripe, 0, 2)
      box { <-7, -1.5, 0>, <7, 1.5, 1> rotate -35*z translate <32, Y - 8 + 8*Stripe, 13.9> Paint(Girder*.8) }
    #end
    object { Block(<8, 36, 2>, .5) translate <49, Y, 14> Ribbed(Slate, 3) }
  #end

  // The gutter, with its light strip and pipes.
  box { <56, 0, 20>, <84, 120, 21> Paint(Pit) }
  #for (Y, 0, 100, 20) box { <59, Y + 3, 14>, <61, Y + 17, 20> Lit(Coolant) } #end
  #for (Pipe, 0, 2)
    cylinder { <67 + 6*Pipe, 0, 16 - Pipe>, <67 + 6*Pipe, 120, 16 - Pipe>, 2.6 Metal(Girder*(.7 + .2*Pipe)) }
    #for (Y, 10, 110, 40)
      cylinder { 0, y*3, 3.2 translate <67 + 6*Pipe, Y + 5*Pipe - 8, 16 - Pipe> Metal(Slate) }
    #end
  #end

  // The wall, leaning out, crowded with machinery.
  union {
    box { <0, 0, 0>, <90, 120, 1> Paint(Slate*.4) }
    object { Greebles(26, 92, 5, 34, 5, Girder*.8) translate <14, 60, 0> }
    object { Greebles(26, 92, 6, 20, 9, Girder*.6) translate <70, 60, 0> }
    object { Silo(13) translate <42, 80, -1> }
    object { Block(<26, 38, 8>, 2.5) translate <42, 38, 0> Plated(Slate, 9) }
    #for (Y, 26, 50, 6) box { <35, Y - 1, -4.2>, <49, Y + 1, 0> Lit(Beacon*.45) } #end
    rotate 20*y translate <83, 0, 14>
  }

  // The rib between two bays thickens as it climbs toward the viewer.
  object {
    Slab(array[5] { <54, 3>, <58, 6>, <175, 15>, <175, -15>, <54, -4> }, 4, 3)
    translate -x*54 rotate 19*y translate <54, 0, 8> Plated(Girder*.75, 14)
  }
  LampRow(<72, 0, -3>, <152, 0, -31>, 5, 1.3, Coolant*1.5)
  object { Truss(56, 7) rotate -90*z translate z*12 }
}

// The light strips wash over the deck and the foot of the wall.
#for (Side, -1, 1, 2) #for (Y, -180, 60, 30)
  light_source { <160 + 60*Side, Y, 4> rgb Coolant*4 fade_distance 18 fade_power 3 shadowless }
#end #end

#for (Bay, -2, 1) object { Pair(Half) translate <160, 120*Bay + 30, 0> } #end
