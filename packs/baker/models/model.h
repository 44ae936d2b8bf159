// Polygon models as text (.model). Faces wind anticlockwise seen from outside, as in OBJ files.
//
//     include FILE               the lines of another file, found from this one's folder
//     unit N                     model units to one unit of this file; the game's models are 65536 wide
//     colour NAME RRGGBB         names a colour
//     use NAME                   colours what follows; slot_0001, slot_0020 and slot_0800 are the
//                                recolour slots, which the game replaces with a texture
//     v X Y Z                    a vertex
//     f A B C [D]                a face; 1 is the group's first vertex, -1 its latest
//     box X Y Z X Y Z [SIDE...]  between two corners, without the sides listed (-x +x -y +y -z +z)
//     plate Z X Y X Y...         a level, convex outline; two points make a rectangle
//     place NAME                 a defined part
//
// Groups run to their `end`, and nest. A `use` inside one lasts until that end.
//
//     define NAME                a part, to be placed later
//     move X Y Z
//     scale X Y Z
//     turn AXIS DEGREES
//     mirror AXIS [AT]           the contents and their mirror image
//     repeat N X Y Z             N copies, each this far from the last
//     ring N AXIS                N copies around an axis
//     keep AXIS FROM TO          only the faces with a corner in this range
//     shade PERCENT X Y Z        darkens faces by up to this much as they turn from a direction
//     mottle PERCENT             darkens faces by up to this much at random
//     loft [OPTION...]           a skin over lines of `section Z  X Y  X Y ...`; one point makes a tip.
//                                `open` leaves a seam, `capped` closes both ends and `lidded` the last;
//                                `x` or `y` runs it along that axis, as in `section Y  X Z  X Z ...`
//     cliff SEED LENGTH STEPS    rock along x that joins its own end, over lines of
//                                `ledge Y Z STRAY_Y STRAY_Z`
#pragma once

#include "packs/baker/files.h"

namespace baker {

Blob bake_model(const Path& source);

}  // namespace baker
