// From a recipe to a PNG.
#include "packs/baker/pictures/picture.h"

#include "packs/baker/pictures/png_file.h"
#include "packs/baker/pictures/reduce.h"

namespace baker {

// Paints a recipe on a sheet, reduces its colours, and writes the PNG and then its depfile.
// Sources are looked up beside the recipe, and renders go in a layers folder beside the output.
// paint_sheet has to run before write_depfile, which lists the inputs it gathered.
void bake_picture(const Path& recipe, const Path& output, Colours colours) {
    const Path output_folder = absolute(output).parent_path();
    const PictureFolders folders{.sources = absolute(recipe).parent_path(),
                                 .renders = output_folder / "layers"};
    std::set<Path> inputs;
    const Sheet sheet = paint_sheet(recipe, folders, inputs);

    create_directories(output_folder);
    if (sheet.width != SHEET_WIDTH || sheet.height != SHEET_HEIGHT) {
        write_png(output, keep_true_colour(sheet), true);
    } else {
        write_png(output, colours == Colours::PALETTE ? reduce_to_palette(sheet) : reduce_to_16_bits(sheet),
                  false);
    }
    write_depfile(output, inputs);
}

}  // namespace baker
