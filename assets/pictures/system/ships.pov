// The player's ships: a full roll of the first two, idle and firing, and the third ship's five banks.
#version 3.7;
#include "common/sheet.inc"
#include "craft/player.inc"

SpriteFill(.5)

#declare Airframe = Raven(0, true)
#declare Cruising = union { object { Airframe } RavenJets(3.6) }
#declare Firing = union { object { Airframe } RavenJets(5.5) MuzzleFlash(<7, 13, -.5>, 6.5, PlayerJet) }
#for (Step, 0, 7)
  // The two banks are held whenever the ship steers, so they show a little more wing than a true 45 degrees.
  #declare Roll = -45*Step + (Step = 1 ? 9 : 0) - (Step = 7 ? 9 : 0);
  InCell(object { Cruising rotate Roll*y }, 32*Step, 0, 32, 40)
  InCell(object { Firing rotate Roll*y }, 32*Step, 40, 32, 40)
#end

#declare Third = union { Kite() KiteJets(4.2) }
#for (Step, 0, 4)
  InCell(object { Third rotate (2 - Step)*21*y }, 64 + 32*Step, 80, 32, 40)
#end
