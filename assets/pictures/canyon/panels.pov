// The 40-pixel textures of the fortress's models. With Firing declared, only the launcher as it fires.
#version 3.7;
#ifndef (Firing) #declare Firing = false; #end
#declare SheetWidth = (Firing ? 40 : 160);
#declare SheetHeight = 40;
#include "common/sheet.inc"
#include "common/parts.inc"

#macro Plate(Left, Bottom, Right, Top, Colour)
  object { Block(<Right - Left, Top - Bottom, 3>, 1) translate <Left + Right, Bottom + Top, 0>/2 Paint(Colour) }
#end

// Armour for every face of the gunship. Only its brightness counts; the face supplies the colour. Each face
// takes the whole cell, so the frame around it becomes the face's edge, lit on the side toward the sun.
#declare Plating = union {
  box { <-20, -20, 1>, <20, 20, 2> Paint(.2) }
  // Four plates, with the upper one split where a hatch sits.
  Plate(-19, -5.6, 19, 19, 1.35)
  Plate(-19, -19, 4.6, -6.6, 1.18)
  Plate(5.6, -19, 19, -6.6, 1.26)
  // Raised rims along the top and left, shaded ones along the bottom and right.
  box { <-19, 17.4, -2.2>, <19, 19, 0> Paint(1.6) }
  box { <-19, -19, -2.2>, <-17.4, 19, 0> Paint(1.4) }
  box { <-19, -19, -2.2>, <19, -17.4, 0> Paint(.42) }
  box { <17.4, -19, -2.2>, <19, 19, 0> Paint(.48) }
  // A hatch with its hinge and a grab handle.
  object { Block(<15, 11, 2>, .8) translate <-7.5, 8, -1.8> Paint(1.3) }
  box { <-14.6, 13.6, -3.2>, <-.4, 14.6, -2.4> Paint(.4) }
  box { <-10, 3.4, -3.4>, <-5, 4.6, -2.6> Paint(.34) }
  // A louvred vent and a row of stencilled marks.
  box { <3, 3, -1.7>, <16, 15.6, -1.5> Paint(.12) }
  #for (I, 0, 4) box { <3.5, 14.2 - 2.6*I, -2.6>, <15.5, 15.2 - 2.6*I, -1.6> Paint(1.1) } #end
  #for (I, 0, 2) box { <-15 + 5.2*I, -15.8, -1.7>, <-12 + 5.2*I, -14.2, -1.5> Paint(.3) } #end
  // Rivets along the seams.
  #for (I, 0, 8)
    sphere { <-17 + 4.25*I, -4.4, -1.5>, .6 Paint(1.8) }
    sphere { <-17 + 4.25*I, -7.8, -1.5>, .6 Paint(1.8) }
  #end
  #for (I, 0, 2) sphere { <5.1, -17 + 4.5*I, -1.5>, .55 Paint(1.8) } #end
  // A bolted access plate.
  object { Block(<8, 6.5, 1.4>, .5) translate <12.2, -12.4, -2> Paint(.7) }
  #for (X, 0, 1) #for (Y, 0, 1) sphere { <9.4 + 5.6*X, -14.6 + 4.4*Y, -2.6>, .5 Paint(1.6) } #end #end
}

// A roof of the fortress, drawn unlit: a fan and two air plants between rows of lit skylights.
#declare Roof = union {
  box { <-20, -20, 1>, <20, 20, 2> Paint(<.015, .017, .025>) }
  Plate(-19.5, -19.5, 19.5, 19.5, <.1, .11, .15>)
  // Seams between the roof's sheets.
  #for (I, -1, 1) box { <-9.5, 6.5*I - .3, -1.6>, <9.5, 6.5*I + .3, -1.5> Paint(<.04, .045, .06>) } #end
  // The fan, in its housing.
  union {
    object { Block(<15, 15, 2.4>, 1) Metal(<.2, .22, .28>) }
    cylinder { -z*1.3, -z*1.2, 6.4 texture { Soot } }
    torus { 6.4, 1 rotate 90*x translate -z*1.4 Metal(<.32, .34, .42>) }
    #for (Blade, 0, 150, 30) box { <-6, -.7, -1.7>, <6, .7, -1.3> rotate (Blade + 15)*z Metal(<.27, .29, .36>) } #end
    cylinder { -z*1.4, -z*2.2, 1.6 Metal(<.4, .42, .5>) }
    translate <0, 9.5, -1.2>
  }
  // Two air plants with grilles on top, and the duct that joins them.
  #for (Side, -1, 1, 2)
    union {
      object { Block(<7, 9, 3>, .8) Metal(<.19, .2, .26>) }
      box { <-2.6, -3.4, -1.65>, <2.6, 3.4, -1.55> Ribbed(<.36, .38, .46>, 1.4) }
      translate <Side*4.6, -8.5, -1.8>
    }
  #end
  box { <-1.2, -18, -2.4>, <1.2, -4, -1.3> Metal(<.24, .2, .17>) }
  box { <-9, -15.2, -2.2>, <9, -14, -1.4> Metal(<.24, .2, .17>) }
  // Skylights down both edges.
  #for (Side, -1, 1, 2)
    box { <Side*11.5, -16, -1.7>, <Side*17, 16, 0> texture { Soot } }
    #for (I, 0, 3) box { <Side*13, -14.5 + 8*I, -1.8>, <Side*16, -9.5 + 8*I, 0> Lit(<.1, .42, .5>) } #end
  #end
}

// The gunship's furnaces, behind bars.
#declare Furnace = union {
  box { <-20, -20, 1>, <20, 20, 2> Paint(<.05, .05, .07>) }
  box {
    <-16, -16, .5>, <16, 16, 1>
    pigment {
      spherical scale 25
      color_map { [.1 rgb <.35, .005, 0>] [.45 rgb <1, .18, .01>] [.85 rgb <1.3, 1, .35>] }
    }
    finish { ambient 0 diffuse 0 emission 1 }
  }
  #for (Bar, -1, 1) box { <-17, 9*Bar - 1.3, -1>, <17, 9*Bar + 1.3, 1> texture { Gunmetal } } #end
  #for (Side, 0, 270, 90) object { Block(<40, 4, 3>, 1) translate y*18 rotate Side*z texture { Gunmetal } } #end
}

// Six missile cells.
#declare Launcher = union {
  Plate(-20, -20, 20, 20, <.12, .13, .17>)
  #for (Column, -1, 1) #for (Row, -1, 1, 2)
    union {
      cylinder { 0, -z*.2, 5.4 texture { Soot } }
      torus { 5.4, .8 rotate 90*x texture { Steel } }
      #if (Firing) object { Pod(0, <5.2, 5.2, 2>) Hot(LampAmber*1.6) }
      #else cone { 0, 4, -z*3, 1.6 Paint(<.85, .04, .02>) } sphere { -z*2.4, 1.7 Paint(.9) } #end
      translate <12.6*Column, 7*Row, -1.6>
    }
  #end #end
  #for (End, -1, 1, 2) box { <-19, End*15, -1.6>, <19, End*19, 0> Hazard(7) } #end
}

#if (Firing)
  InCell(Launcher, 0, 0, 40, 40)
#else
  InCell(Plating, 0, 0, 40, 40)
  InCell(Roof, 40, 0, 40, 40)
  InCell(Furnace, 80, 0, 40, 40)
  InCell(Launcher, 120, 0, 40, 40)
#end
