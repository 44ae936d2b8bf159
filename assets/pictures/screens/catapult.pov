// The launch deck that rushes by under the menu. It repeats every 120 pixels, shadows and all.
#version 3.7;
#declare SheetHeight = 120;
#include "common/sheet.inc"
#include "common/parts.inc"

#declare Deck = <.035, .06, .13>;

// Everything right of the centre line, for one repeat.
#declare Half = union {
  box { <0, -120, 14>, <170, 0, 15> Paint(Deck*.25) }
  #for (Row, 0, 1)
    object { Block(<52, 58.5, 8>, 2) translate <40, -30 - 60*Row, 8> Plated(Deck, 13) }
    object { Vent(9, 40) translate <54, -30 - 60*Row, 3.9> }
    object { Block(<20, 54, 16>, 4) translate <150, -30 - 60*Row, 0> Plated(Deck*1.5, 9) }
    box { <148.5, -44 - 60*Row, -8.2>, <151, -16 - 60*Row, 0> Lit(<.03, .3, .8>) }
  #end
  box { <5, -120, 6>, <8, 0, 14> Metal(Deck*4) }
  box { <0, -120, 10>, <1.5, 0, 14> Lit(<.01, .12, .4>) }
  box { <68, -120, 2>, <98, 0, 14> Paint(Deck*.7) }
  #for (Pipe, 0, 2) cylinder { <75 + 8*Pipe, -120, 1>, <75 + 8*Pipe, 0, 1>, 2.6 Metal(Deck*3) } #end
  object { Greebles(40, 118, 9, 110, 2, Deck*4) translate <119, -60, 13> }
  object { Block(<76, 11, 6>, 2) translate <104, -60, -3> Plated(Deck*1.6, 11) }
  LampRow(<106, -60, -6>, <134, -60, -6>, 3, 1.5, LampAmber)
}
#for (Repeat, -1, 1) object { Pair(Half) translate <160, 120*Repeat, 0> } #end
