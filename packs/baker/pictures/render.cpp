// Drives POV-Ray and rsvg-convert.
#include "packs/baker/pictures/render.h"

#include <unistd.h>

#include <sstream>

#include "packs/baker/pictures/png_file.h"
#include "packs/baker/pictures/render_cache.h"
#include "packs/baker/process.h"

namespace baker {
namespace {

using Command = std::vector<std::string>;

// Walks depth first. The set is both the result and the mark of files already seen, so files that
// name each other end the recursion. Paths are normalised first, so that `a/../b.inc` and `b.inc`
// count as one.
void collect_files(const Path& file, const std::vector<Path>& search_path, std::set<Path>& found) {
    if (!found.insert(file.lexically_normal()).second) return;
    for (const std::string& line : read_raw_lines(file)) {
        std::istringstream pieces(line);
        // The first read skips to an opening quote and the second takes what lies before the
        // closing one: `#include "a.inc"` gives `#include ` and then `a.inc`.
        for (std::string name; std::getline(pieces, name, '"') && std::getline(pieces, name, '"');) {
            for (const Path& folder : search_path) {
                // Any quoted text is tried as a file name, even a label or a message, so an error
                // from the file system has to mean "no" here and not throw.
                std::error_code not_a_name;
                if (is_regular_file(folder / name, not_a_name))
                    collect_files(folder / name, search_path, found);
            }
        }
    }
}

// Run from the folder of the sources, which POV-Ray's file restrictions allow it to read.
Command povray_command(const Layer& layer, const Path& source) {
    // One thread: with more, jitter and radiosity depend on which of them took which block.
    Command command = {"povray",
                       "+I" + source.string(),
                       "+FN16",
                       "-D",
                       "-J",
                       "-V",
                       "-GR",
                       "-GS",
                       "+WT1",
                       "+W" + std::to_string(layer.width * layer.supersample),
                       "+H" + std::to_string(layer.height * layer.supersample)};
    if (source.has_parent_path()) command.push_back("+L" + source.parent_path().string());
    // A supersampled layer is smoothed when it is shrunk to its final size; at 1 nothing is
    // shrunk, so POV-Ray has to smooth the edges itself.
    if (layer.supersample == 1) command.insert(command.end(), {"+A0.1", "+AM2", "+R2"});
    // These two modes go by alpha. Without the channel the background would come out solid and
    // cover what lies beneath.
    if (layer.mode == Mode::CUTOUT || layer.mode == Mode::OVER) command.push_back("+UA");
    // Data is read back as numbers, so no gamma curve may bend them.
    if (layer.mode == Mode::DATA) command.push_back("File_Gamma=1");
    for (const std::string& declaration : layer.declarations) command.push_back("Declare=" + declaration);
    return command;
}

Command rsvg_command(const Layer& layer, const Path& source) {
    return {"rsvg-convert", "--width=" + std::to_string(layer.width * layer.supersample),
            "--height=" + std::to_string(layer.height * layer.supersample), source.string()};
}

// A name that changes whenever the render would.
std::string fingerprint(const Command& command, const std::set<Path>& files) {
    std::string everything;
    // The line break keeps the words apart: without it, `ab` `c` and `a` `bc` would give the same
    // text.
    for (const std::string& word : command) everything += word + '\n';
    for (const Path& file : files) everything += read_text(file);
    return std::to_string(std::hash<std::string>{}(everything));
}

// POV-Ray opens with a page of credits; the complaint comes after it.
std::string without_credits(const std::string& output) {
    const size_t parsing = output.find("==== [Parsing");
    return parsing == std::string::npos ? output : "povray failed:\n" + output.substr(parsing);
}

}  // namespace

std::set<Path> files_used_by(const Path& source, const Path& root) {
    std::set<Path> found;
    // Names found in nested files are also looked up from the first source's folder and the root,
    // not from the folder of the file that names them.
    collect_files(source, {source.parent_path(), root}, found);
    return found;
}

Image render_layer(const Layer& layer, const PictureFolders& folders) {
    const bool is_scene = layer.source.extension() == ".pov";
    const Path source = layer.source.lexically_relative(folders.sources);
    Command command = is_scene ? povray_command(layer, source) : rsvg_command(layer, source);
    // Taken before the output option joins the command, since the draft's name holds a thread id
    // and would change the fingerprint each time.
    const std::string name =
        source.stem().string() + "-" + fingerprint(command, files_used_by(layer.source, folders.sources));
    const Path render = folders.renders / (name + ".png");
    if (claim_render(render)) return read_png(render);

    // Another sheet may be drawing the same layer right now: only whole files get the final name.
    create_directories(folders.renders);
    // The id keeps two threads on the same layer from writing one file. The draft lies in the
    // folder of the finished renders, so the rename stays within one file system.
    const Path draft = folders.renders / (name + "-" + std::to_string(gettid()) + ".png");
    command.push_back(is_scene ? "+O\"" + draft.string() + "\"" : "--output=" + draft.string());
    try {
        run_program(command, folders.sources);
    } catch (const Error& error) {
        layer.line.fail(without_credits(error.what()));
    }
    rename(draft, render);
    trim_render_cache(folders.renders);
    return read_png(render);
}

}  // namespace baker
