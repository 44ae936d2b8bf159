// The ship in its bay after a sortie. State goes from 0, a wreck, to 3, spotless.
// The result is written across the middle, so the light stays low and on the ship.
#version 3.7;
#include "screens/studio.inc"

#declare Wears = array[4] { 1, .62, .3, 0 }
#declare Moods = array[4] { <1, .04, .015>, <1, .3, .02>, <.08, .75, .5>, <.08, .4, 1> }
#declare Headings = array[4] { 138, 228, 128, 222 }
#declare Wear = Wears[State];
#declare Mood = Moods[State];
#declare Wrecked = (Wear > WreckedWear);

camera { location <0, 19, -47> look_at <0, 7.6, 0> right x*4/3 angle 56 }
light_source {
  <-25, 60, -30> rgb (<1, 1, 1.1> + Mood*.15)*(.7 + .14*State) spotlight point_at 0 radius 12 falloff 24
}
light_source {
  <18, 20, 42> rgb Mood*2.2 + .1 spotlight point_at 0 radius 25 falloff 60 fade_distance 45 fade_power 2
}
light_source { <0, 3, 40> rgb Mood*.45 + .02 fade_distance 25 fade_power 2 shadowless }
light_source { <-40, 9, 8> rgb Mood*.6 fade_distance 25 fade_power 2 shadowless }
fog { distance 330 rgb Mood*.012 }

// ---- The bay

#declare Plate = <.1, .115, .15>;
plane {
  y, 0
  texture {
    PlatePigment(Plate*.7, 9, .3)
    rotate 90*x finish { ambient .02 diffuse .7 specular .2 roughness .02 reflection { .08, .4 } }
  }
}
difference { cylinder { 0, -z*.05, 25 } cylinder { -z, z, 23.4 } Hazard(3.4) rotate 90*x }
#for (Light, 0, 23) box { <-1.1, 0, 26.3>, <1.1, .12, 26.8> rotate 15*Light*y Lit(Mood*1.4 + .08) } #end

#declare Bulkhead = union {
  object { Block(<22, 70, 3>, .6) translate <0, 35, 3> Plated(Plate*1.3, 6) }
  object { Greebles(17, 15, 2.4, 34, 5, Plate*2.4) translate <0, 8, 1.5> }
  object { Vent(12, 6) translate <0, 26, 1> }
  object { Block(<3.6, 70, 8>, 1) translate <11, 35, 0> Plated(Plate*1.8, 4) }
  box { <9.9, 0, -4.05>, <12.1, 5, 0> Hazard(2.4) }
  box { <10.7, 8, -4.1>, <11.3, 17, 0> Lit(Mood*1.2 + .05) }
  box { <-6, 31.4, 0>, <6, 32.1, 1> Lit(Mood*1.5 + .25) }
  #for (Pipe, 0, 2) cylinder { <-11, 18 + 1.5*Pipe, 0>, <11, 18 + 1.5*Pipe, 0>, .55 Metal(Plate*3) } #end
}
#for (Bay, -4, 4) object { Bulkhead translate z*58 rotate 21.4*Bay*y } #end

#macro Crate(Where, Turn, Colour)
  union {
    object { Block(<7, 4, 4.4>, .4) Paint(Colour) }
    Pair(object { Block(<.6, 4.3, 4.7>, .3) translate 2.2*x texture { Gunmetal } })
    rotate Turn*y translate Where + 2*y
  }
#end
Crate(<-33, 0, 26>, 20, <.12, .16, .06>)
Crate(<-32, 4, 27>, 38, <.3, .1, .03>)
Crate(<35, 0, 24>, -35, <.05, .1, .22>)

// ---- The ship

#macro Leg(Where)
  union {
    cylinder { 0, z*3.4, .28 texture { Steel } }
    cylinder { <-.5, 0, 3.5>, <.5, 0, 3.5>, .9 texture { Soot } }
    translate Where
  }
#end

#declare Parked = transform {
  #if (Wrecked)
  Flying(<0, 3.2, 0>, Headings[State], -5, 11) #else Flying(<0, 4.4, 0>, Headings[State], 0, 0) #end
}
union {
  Raven(Wear, (State = 3))
  Leg(-<5.5, 7, 0>)
  #if (!Wrecked) Leg(<5.5, -7, 0>) Leg(y*10) #end
  transform { Parked }
}

// A column of smoke that leans away from a point of the ship.
#macro Smoulder(From, Height, Thickness)
  #local Lump = function { Lumps(x*2.2, y*7, z*2.2) }
  #local Body = function {
    min(1, max(0, 5*((.12 + .7*y)*(.55 + Lump(x, y, z)) - f_r(x - .2*sin(4*y)*y, 0, z))))*(1 - y)
  }
  cylinder {
    0, y, 1 hollow no_shadow pigment { rgbt 1 }
    interior {
      media { absorption Thickness samples 8 aa_level 1 density { function { Body(x, y, z) } } }
      media {
        emission Thickness*(Mood*.09 + .05)
        density { function { Body(x, y, z)*min(1, Lump(x - .1, y + .03, z)*1.6) } }
      }
    }
    scale <7, Height, 7> rotate -12*z translate vtransform(From, Parked)
  }
#end

#macro Blaze(From, Radius, Seed)
  object { Explosion(.75, Radius, Seed) scale <1, 1.4, 1> translate vtransform(From, Parked) + y*Radius*.5 }
  light_source { vtransform(From, Parked) + <0, 3, -2> rgb <3, .8, .1> fade_distance 4 fade_power 2 shadowless }
#end

#macro Sparks(From)
  #local Dice = seed(8);
  #local Start = vtransform(From, Parked);
  #for (Spark, 1, 30)
    #local Throw = <rand(Dice) - .5, rand(Dice)*.8, rand(Dice) - .5>*13;
    #local Time = .15 + .7*rand(Dice);
    cylinder {
      Start + Throw*Time - 6*y*Time*Time, Start + Throw*(Time + .1) - 6*y*pow(Time + .1, 2), .055
      Lit(<3, 1.6, .4>) no_shadow
    }
  #end
  light_source { Start + y rgb <3, 2, 1> fade_distance 2 fade_power 2 shadowless }
#end

#switch (State)
  #case (0)
    Blaze(<8.5, -7, -1>, 3.6, 1) Blaze(<-3.6, -10, -2>, 2.6, 5)
    Smoulder(<8.5, -7, -2>, 30, .7) Smoulder(<-3.6, -10, -2>, 24, .5) Sparks(<2, 4, -2>)
  #break
  #case (1) Smoulder(<3.6, -8, -2>, 24, .4) Sparks(<-9, -5, -.6>) #break
#end
