// The launch deck that rushes by under the menu: a catapult track between flight-deck lanes, with gantries
// and machinery along the walls. It repeats every 120 pixels, shadows and all, and stays dark in the middle,
// where the menu's window and text lie.
#version 3.7;
#declare SheetHeight = 120;
#include "common/sheet.inc"
#include "common/parts.inc"
#include "functions.inc"

#declare Deck = <.035, .06, .13>;
#declare Paintwork = <.42, .34, .08>;

// Deck plating whose seams and shades repeat with the layer: plates 20 wide and 30 long, four to a repeat.
#declare DeckPlates = texture {
  pigment {
    function {
      select(min(SeamDistance(x, 20), SeamDistance(y + 15*floor(x/20 + .5), 30)) - .45, 0,
             .55 + .45*f_noise3d(floor(x/20 + .5)*1.7, mod(floor((y + 15*floor(x/20 + .5))/30) + 400, 4) + .5, 3))
    }
    color_map { [0 rgb Deck*.25] [.55 rgb Deck*.75] [1 rgb Deck*1.1] }
  }
  finish { PaintFinish }
}

// A hatch in the deck, flush, with its hinges and a lit rim.
#macro DeckHatch(Width, Length)
  union {
    box { <-Width/2 - .8, -Length/2 - .8, 13.6>, <Width/2 + .8, Length/2 + .8, 14> Paint(Deck*.3) }
    object { Block(<Width, Length, 1.4>, .5) translate z*13.3 Plated(Deck*1.25, 6) }
    box { <-Width/2, Length/2 - 1.6, 12.4>, <-Width/2 + 3, Length/2 - .4, 13> texture { Steel } }
    box { <Width/2 - 3, Length/2 - 1.6, 12.4>, <Width/2, Length/2 - .4, 13> texture { Steel } }
  }
#end

// Everything right of the centre line, for one repeat; y runs from 0 down to -120.
#declare Half = union {
  // The deck, at z = 14.
  box { <0, -121, 14>, <171, 1, 15> texture { DeckPlates } }

  // The catapult's slot, with its rails and the lit groove at its bottom.
  box { <0, -121, 13>, <2.2, 1, 14.1> Paint(Deck*.08) }
  box { <0, -121, 12.8>, <.8, 1, 13.2> Lit(<.02, .2, .55>) }
  box { <2.2, -121, 12.6>, <4, 1, 14> Metal(<.2, .23, .3>) }
  #for (Y, 0, 5) box { <4, -9.5 - 20*Y, 13.2>, <7, -8.5 - 20*Y, 14> Metal(<.12, .14, .19>) } #end

  // The lane's guide line, dashed, and the painted edge of the launch area.
  #for (Y, 0, 5) box { <24, -4 - 20*Y, 13.8>, <25.4, -16 - 20*Y, 14> Paint(Paintwork*.55) } #end
  box { <58, -121, 13.8>, <59.2, 1, 14> Paint(Paintwork*.4) }

  // A blast deflector, laid flat, and a hatch in the lane.
  object { Block(<24, 36, 3>, 1) translate <42, -74, 12.3> Ribbed(Deck*1.7, 3) }
  box { <29.4, -56.5, 11>, <54.6, -54.8, 12.6> Metal(<.16, .18, .24>) }
  #for (Side, 0, 1) cylinder { <30 + 24*Side, -56, 11>, <30 + 24*Side, -56, 12>, 1.2 Metal(<.22, .24, .3>) } #end
  object { DeckHatch(16, 12) translate <42, -22, 0> }

  // Cable trays and pipes in a trench along the wall side of the deck.
  box { <66, -121, 10>, <98, 1, 14.2> Paint(Deck*.3) }
  #for (Pipe, 0, 2) cylinder { <72 + 9*Pipe, -121, 10>, <72 + 9*Pipe, 1, 10>, 2.8 Metal(Deck*(2.4 + .6*Pipe)) } #end
  #for (Clamp, 0, 3)
    object { Block(<30, 3, 4>, 1) translate <82, -15 - 30*Clamp, 8.4> Metal(<.1, .11, .15>) }
  #end
  box { <91, -121, 9>, <96, 1, 10> Metal(<.16, .12, .08>) }

  // A catwalk across the trench, with a lamp at each end.
  object { Block(<40, 9, 2.4>, .6) translate <82, -60, 6.4> Ribbed(<.13, .15, .2>, 1.6) }
  #for (Rail, -1, 1, 2) box { <62, -60 + 4.6*Rail - .4, 3.6>, <102, -60 + 4.6*Rail + .4, 4.4> texture { Steel } } #end
  Lamp(<63.5, -60, 3.6>, 1.2, LampAmber)
  Lamp(<100.5, -60, 3.6>, 1.2, LampAmber)

  // Machinery on the gantry by the wall: a winch, tanks and boxes on a plated shelf.
  object { Block(<42, 120, 6>, 1.5) translate <121, -60, 11.2> Plated(Deck*1.3, 10) }
  #for (Row, 0, 1)
    union {
      cylinder { <108, -8, 6>, <108, -34, 6>, 5 Metal(<.16, .19, .26>) }
      torus { 5, .8 rotate 90*z translate <108, -10, 6> texture { Gunmetal } }
      torus { 5, .8 rotate 90*z translate <108, -32, 6> texture { Gunmetal } }
      object { Block(<14, 18, 7>, 1.5) translate <127, -16, 5.8> Plated(Deck*2, 6) }
      object { Vent(10, 12) translate <127, -16, 2.1> }
      object { Block(<10, 12, 5>, 1) translate <136, -44, 6.6> Metal(<.12, .14, .2>) }
      sphere { <118, -46, 6>, 4.6 Metal(<.2, .22, .3>) }
      box { <110, -56, 7.6>, <133, -53, 8.2> Hazard(4) }
      translate -60*Row*y
    }
  #end

  // The wall: buttresses with lit windows between them, and warning lights along its top.
  box { <142, -121, 0>, <171, 1, 14> Paint(Deck*.45) }
  #for (Bay, 0, 1)
    object { Block(<16, 54, 12>, 3) translate <152, -30 - 60*Bay, 2> Plated(Deck*1.6, 8) }
    box { <145, -18 - 60*Bay, -3.2>, <146.4, -42 - 60*Bay, 0> Lit(<.03, .28, .75>) }
    box { <157.6, -10 - 60*Bay, -4.6>, <159, -50 - 60*Bay, -3.8> Lit(<.02, .16, .5>) }
    Lamp(<152, -57 - 60*Bay, -4.5>, 1.4, LampRed)
  #end
}

#for (Repeat, -1, 1) object { Pair(Half) translate <160, 120*Repeat, 0> } #end

// Stencilled deck numbers on the lanes, one side only, dim under the menu.
#for (Repeat, -1, 1)
  #for (Side, -1, 1, 2)
    text {
      ttf "cyrvetic.ttf" #if (Side < 0) "02" #else "03" #end .1, 0
      scale <9, 11, 1> translate <160 + Side*42 - 5, -105 + 120*Repeat, 13.7>
      Paint(Paintwork*.45)
    }
  #end
#end
