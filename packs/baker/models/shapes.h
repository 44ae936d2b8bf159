// The statements of a model that make faces, and the arguments that they share with the others.
#pragma once

#include "packs/baker/models/mesh.h"
#include "packs/baker/source_text.h"

namespace baker {

// A line inside a loft or a cliff, with the colour in use there.
struct Row {
    Line line;
    u16 colour = 0;
};

Point read_point(const Line& line, size_t first);
int read_axis(const Line& line, const std::string& name);

Outline read_face(const Line& line, const Outline& vertices);
Mesh read_box(const Line& line, u16 colour);
Mesh read_plate(const Line& line, u16 colour);

Mesh read_loft(const Line& opener, const std::vector<Row>& sections, u16 lid_colour);
Mesh read_cliff(const Line& opener, const std::vector<Row>& ledges);

}  // namespace baker
