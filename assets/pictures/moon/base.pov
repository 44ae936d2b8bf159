// The base, a wheel in orbit, with a causeway from its docks to the tunnel's mouth at the hub.
//
// It slides down the screen from its lower edge and swells, until only the hub is left in view. The game
// shows it mirrored, so the camera mirrors it first.
#version 3.7;
global_settings { assumed_gamma 1 }
camera { orthographic location <0, -78, -500> right -x*320 up y*240 }
light_source { <-6000, 5000, -6000> rgb <1.9, 1.8, 1.65> parallel point_at 0 }
light_source { <7000, -4500, -3000> rgb <.14, .26, .55> parallel point_at 0 shadowless }
#include "moon/works.inc"

// Count armoured blocks that make a ring between two radii.
#macro Wheel(Inner, Outer, Count, Height, Colour, Seed)
  #local Dice = seed(Seed);
  #local Spread = tan(pi/Count)*.95;
  #for (I, 0, Count - 1)
    union {
      object {
        Slab(array[4] { <-Inner*Spread, Inner>, <Inner*Spread, Inner>, <Outer*Spread, Outer>, <-Outer*Spread, Outer> },
             Height, 1.6)
        Plated(Colour*(.7 + .5*rand(Dice)), 5)
      }
      #if (Seed)
        object {
          Greebles(Inner*Spread*1.5, (Outer - Inner)*.7, 2.4, 9, Seed + I, Colour*1.5)
          translate <0, (Inner + Outer)/2, -Height>
        }
        LampRow(<-Outer*Spread*.6, Outer - 2.4, -Height>, <Outer*Spread*.6, Outer - 2.4, -Height>, 4, .55, Coolant*2.5)
      #end
      rotate 360*(I + .5)/Count*z
    }
  #end
#end

#macro LightRing(Radius, Thickness, Depth, Colour)
  torus { Radius, Thickness rotate 90*x translate z*Depth Lit(Colour) no_shadow }
#end

// The mouth: ring after ring, ever deeper, down to a green glow.
#for (Ring, 0, 6)
  #declare Radius = 27*pow(.8, Ring);
  torus { Radius, Radius*.085 rotate 90*x translate z*Ring*2 Metal(Girder*(1.3 - .17*Ring)) no_shadow }
  LightRing(Radius*.89, .3, Ring*2 + 1, <.02, .5, .36>*(.35 + .2*Ring))
#end
cylinder { z*18, z*19, 100 Paint(Pit) }
object { Pod(z*16, <5.5, 5.5, 1>) Hot(<.1, .9, .55>) }
#for (Tooth, 22.5, 360, 45)
  object {
    Slab(array[5] { <0, 20>, <4, 29>, <3, 42>, <-3, 42>, <-4, 29> }, 2.5, 2.2)
    translate -z*6 rotate Tooth*z Paint(<.3, .28, .27>)
  }
#end

// The hub, the inner works and the rim.
Wheel(29, 40, 24, 5, Girder, 0)
LightRing(41.5, .6, 0, Coolant*1.5)
Wheel(43, 64, 20, 3, Slate*1.2, 10)
#for (Turn, 15, 360, 30)
  union {
    object { Silo(8.5) translate <0, 78, 4> }
    object { Block(<7, 66, 6>, 1.6) translate <0, 94, 2> rotate 15*z Plated(Girder*.8, 4) }
    object { LampRow(<0, 68, -1>, <0, 120, -1>, 9, .6, Beacon*1.5) rotate 15*z }
    object { Truss(28, 5) translate <0, 97, 6> }
    rotate Turn*z
  }
#end
union { Wheel(65, 92, 36, 2, Slate*.55, 40) translate z*9 }
torus { 96, 3.4 rotate 90*x translate z*5 Metal(Girder) }
torus { 111, 1.4 rotate 90*x translate z*8 Metal(Girder) }
Wheel(122, 146, 40, 4, Slate*1.3, 80)
LightRing(120.5, .7, 2, Coolant*1.2)

// Docks and gun towers stand out from the rim.
#for (Turn, 18, 342, 18)
  union {
    #if (mod(Turn, 36))
      object { Slab(array[4] { <-8, 142>, <8, 142>, <5, 160>, <-5, 160> }, 3, 2) translate z*2 Plated(Girder*.8, 5) }
      object { Turret(4.2, 2, Girder*1.4) translate <0, 153, -2> }
    #else
      object { Truss(34, 5) translate y*145 }
      #for (Side, -1, 1, 2)
        box { <Side*4, 153, 0>, <Side*12, 177, 1> Ribbed(<.03, .07, .3>, 4) }
      #end
      Lamp(y*180, 1.1, Beacon)
    #end
    rotate (Turn + 180)*z
  }
#end

// The causeway.
#declare Kerb = union {
  object { Slab(array[5] { <9, -40>, <15, -44>, <19, -168>, <13, -196>, <9, -184> }, 3, 2.2) translate -z*7 Plated(Girder, 5) }
  LampRow(<7.4, -36, -7>, <7.4, -180, -7>, 25, .7, <.1, .9, .55>)
}
Pair(Kerb)
box { <-10, -34, -6.5>, <10, -180, 0> Plated(Pit*2.2, 6) }
#for (Y, -170, -44, 14)
  #declare Chevron = box { <0, -.7, -6.6>, <5.5, .7, 0> rotate -40*z translate y*Y Lit(Coolant*.7) }
  Pair(Chevron)
#end
