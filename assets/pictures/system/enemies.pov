// The craft and missiles of the first system sheet.
#version 3.7;
#include "common/sheet.inc"
#include "craft/gunships.inc"

SpriteFill(.4)

Enemy(Dart(3.5), 0, 80, 32, 32)
Enemy(Dart(5.5), 32, 80, 32, 32)
#declare Recoils = array[5] { 0, 1, .8, .5, .2 }
#for (Step, 0, 4) Enemy(Charger(Recoils[Step]), 64 + 32*Step, 80, 32, 32) #end
#for (Step, 0, 2) Enemy(DropGunship(Step/2), 224 + 32*Step, 80, 32, 32) #end
Enemy(Crescent(), 96, 112, 32, 32)
Enemy(Diver(0), 160, 20, 20, 16)
Enemy(Diver(1), 180, 20, 20, 16)
Enemy(Dogfighter(), 200, 20, 20, 16)

// Missiles point up; the player's are blue and the enemy's warm.
#macro BurningMissile(Radius, Warhead, Jet, Flame, Left, Top)
  InCell(union {
    object { Missile(12, Radius, Warhead) translate y*1.8 }
    object { Exhaust(Flame, Radius*.9, Jet) translate <0, -4.4, -1> }
  }, Left, Top, 20, 16)
#end

BurningMissile(2, <.95, .03, .02>, EnemyJet, 4, 40, 20)
BurningMissile(1.9, <1, .4, .01>, EnemyJet, 4.2, 300, 20)
BurningMissile(1.9, <1, .4, .01>, <1, .6, .1>, 2.6, 180, 36)
BurningMissile(1.4, <.02, .2, 1>, LampCyan, 4.2, 140, 36)
BurningMissile(1.4, <.02, .2, 1>, LampCyan, 2.6, 200, 36)
