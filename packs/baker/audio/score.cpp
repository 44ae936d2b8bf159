// Counts the notes in every bar of a score, and the bars in every voice.
#include "packs/baker/audio/score.h"

#include <map>
#include <regex>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Lengths are in whole notes.
struct Score {
    double bar_length = 1;
    double unit_length = 1.0 / 8;
    // The same as `Q:1/4=120`, since 1/4 times 120 is 30.
    double whole_notes_per_minute = 30;
    std::string order;
    // Every voice that has a bar in any part, so that a part which lacks one of them is noticed.
    std::set<std::string> voices;
    std::map<char, std::map<std::string, int>> bars;  // by part, then by voice

    // Set by `K:`. From then on `P:` starts a part instead of giving the order, and `M:`, `L:` and
    // `Q:` are refused, so one bar length and one tempo hold for the whole score.
    bool in_body = false;
    // 0 stands for music that comes before any `P:` in the body, as in a score without parts.
    char part = 0;
    std::string voice;
};

// Turns "6/8" into 0.75. The denominator must be a whole number from 1 to 64, which also rules out
// division by zero.
double fraction(const Line& line, const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) line.fail("'" + text + "' is not a fraction");
    return line.to_real(text.substr(0, slash)) / line.to_integer(text.substr(slash + 1), 1, 64);
}

void read_field(Score& score, const Line& line, char field, const std::string& value) {
    if (score.in_body && (field == 'M' || field == 'L' || field == 'Q'))
        line.fail("metre, note length and tempo belong in the header");
    if (field == 'M') score.bar_length = fraction(line, value);
    if (field == 'L') score.unit_length = fraction(line, value);
    if (field == 'Q') {
        const size_t equals = value.find('=');
        score.whole_notes_per_minute =
            fraction(line, value.substr(0, equals)) * line.to_integer(value.substr(equals + 1), 1, 999);
    }
    if (field == 'P' && !score.in_body) score.order = value;
    if (field == 'P' && score.in_body) score.part = value[0];
    if (field == 'V') score.voice = value;
    if (field == 'K') score.in_body = true;
}

// Counts each line of music by itself: it starts with an empty bar and must end on a bar line, so
// no bar can run over two lines.
void read_bars(Score& score, const Line& line, const std::string& text) {
    // A bar line; or a note, rest or chord and its length; or something that takes no time.
    static const std::regex token(
        R"((\|)|([_^=]*[A-Ga-gz][,']*|\[[_^=A-Ga-g,']+\])(\d{0,2})(/?)|"[^"]*"|![^!]*!|[-. ])");
    double filled = 0;
    std::smatch match;
    for (auto at = text.begin(); at != text.end(); at = match[0].second) {
        // match_continuous ties the match to the current position. Without it the search would
        // skip over notation it doesn't know, and the length would come out wrong unnoticed.
        if (!std::regex_search(at, text.end(), match, token, std::regex_constants::match_continuous))
            line.fail("cannot count '" + std::string(at, text.end()) + "'");
        if (match[2].matched) {
            // With a unit of 1/8, `c` adds 1/8, `c2` adds 1/4, `c/` adds 1/16 and `c3/` adds 3/16.
            const double units = match[3].length() ? line.to_real(match[3]) : 1;
            filled += units * score.unit_length / (match[4].length() ? 2 : 1);
        } else if (match[1].matched) {
            // Sums of halves, quarters, eighths and so on are exact in a double, so they can be
            // compared without a tolerance. Two bar lines in a row also fail here, as the bar
            // between them is empty.
            if (filled != score.bar_length) line.fail("a bar is too short or too long");
            score.voices.insert(score.voice);
            ++score.bars[score.part][score.voice];
            filled = 0;
        }
    }
    if (filled != 0) line.fail("the line does not end on a bar line");
}

int bars_in_part(Score& score, char part, const Path& file) {
    const std::string name = part ? std::string("part ") + part : "the tune";
    if (!score.bars.contains(part)) throw Error(file, name + " has no bars");
    const int count = score.bars[part].begin()->second;
    for (const std::string& voice : score.voices) {
        // Indexing adds a voice that is absent from this part with 0 bars, which cannot equal the
        // count of a voice that has some. This is why the score isn't const.
        if (score.bars[part][voice] != count)
            throw Error(file, "voice " + voice + " of " + name + " has a different number of bars");
    }
    return count;
}

}  // namespace

double measure_score(const Path& file) {
    static const std::regex field(R"(([A-Z]): *(\S+).*)");
    Score score;
    Line line{.file = file};
    for (const std::string& raw : read_raw_lines(file)) {
        ++line.number;
        // A line that is all comment becomes empty, and read_bars accepts it as no bars.
        const std::string text = raw.substr(0, raw.find('%'));
        if (std::smatch match; std::regex_match(text, match, field)) {
            read_field(score, line, *match[1].first, match[2]);
        } else {
            read_bars(score, line, text);
        }
    }
    int bars = score.order.empty() ? bars_in_part(score, 0, file) : 0;
    // A part counts each time it is named: `P:AAB` adds the bars of A twice and those of B once.
    for (char part : score.order) bars += bars_in_part(score, part, file);
    // For example, 32 bars of 4/4 at 30 whole notes a minute last 64 seconds.
    return bars * score.bar_length / score.whole_notes_per_minute * 60;
}

}  // namespace baker
