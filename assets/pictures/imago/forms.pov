// One picture of the final boss, filling a layer of SheetWidth by SheetHeight.
// Form: 2, 3 or 4 for its bodies, 5 for its core, 6 to 8 for its blades from the largest down.
#version 3.7;
#include "common/sheet.inc"
#include "imago/forms.inc"

// Its own fire lights it from the front.
light_source { Cell(0, 0, SheetWidth, SheetHeight) - z*40 rgb <.34, .26, .3> shadowless }

object {
  #switch (Form)
    #case (2) Hornet() #break
    #case (3) Seraph() #break
    #case (4) Imago() #break
    #case (5) Core() #break
    #case (6) Glaive() #break
    #case (7) Sword(72, 7.2, 4.6, Inlaid) #break
    #case (8) Sword(48, 6.5, 4, Regal) #break
  #end
  translate Cell(0, 0, SheetWidth, SheetHeight)
}
