// The scores' harmony: the accompaniment plays the chords written over the lead, and the tunes fit them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "packs/baker/source_text.h"
#include "tests/packs/source_folder.h"

namespace {

using namespace baker;
using Harmony = SourceFolder;

// Times are in whole notes from the start of the part; pitches are MIDI note numbers.
struct Note {
    double start = 0, length = 0;
    std::vector<int> pitches;  // none for a rest
    bool tied_over = false;    // sounds on from the note before
    bool ties_on = false;
};

struct Chord {
    double start = 0;
    std::string name;
};

struct Voice {
    std::string role;  // "lead", "pad" and so on, from the comment after `V:`
    std::string key;
    std::map<char, std::vector<Note>> notes;  // by part
};

struct Score {
    double unit_length = 1.0 / 8, bar_length = 1;
    std::string key;
    std::map<std::string, Voice> voices;
    std::map<char, std::vector<Chord>> chords;  // by part, as written over the lead
};

constexpr int LETTER_PITCH[] = {9, 11, 0, 2, 4, 5, 7};  // A to G

int letter_pitch(char letter) { return LETTER_PITCH[std::toupper(letter) - 'A']; }

// The sharps (above 0) or flats of a key signature such as "Bbm".
int fifths_of(const std::string& key) {
    static const std::map<std::string, int> majors = {
        {"Cb", -7}, {"Gb", -6}, {"Db", -5}, {"Ab", -4}, {"Eb", -3}, {"Bb", -2}, {"F", -1}, {"C", 0},
        {"G", 1},   {"D", 2},   {"A", 3},   {"E", 4},   {"B", 5},   {"F#", 6},  {"C#", 7}};
    static const std::map<std::string, int> minors = {
        {"Ab", -7}, {"Eb", -6}, {"Bb", -5}, {"F", -4}, {"C", -3}, {"G", -2}, {"D", -1}, {"A", 0},
        {"E", 1},   {"B", 2},   {"F#", 3},  {"C#", 4}, {"G#", 5}, {"D#", 6}, {"A#", 7}};
    const bool minor = key.ends_with('m');
    const auto& table = minor ? minors : majors;
    const auto found = table.find(minor ? key.substr(0, key.size() - 1) : key);
    if (found == table.end()) throw std::runtime_error("unknown key " + key);
    return found->second;
}

// How the key signature alters a letter: +1, -1 or 0.
int signature_alters(const std::string& key, char letter) {
    const int fifths = fifths_of(key);
    const std::string sharps = "FCGDAEB";
    const auto order = static_cast<int>(sharps.find(static_cast<char>(std::toupper(letter))));
    if (fifths > 0) return order < fifths ? 1 : 0;
    return 6 - order < -fifths ? -1 : 0;
}

// The pitch classes of a chord name such as "F#m7", "Gm7b5" or "C7/E".
std::set<int> chord_tones(const std::string& name) {
    static const std::regex form(
        R"(([A-G])(bb|##|b|#)?(maj7|m7b5|m7|m|7|sus4|sus2|dim|aug)?(?:/([A-G])(bb|##|b|#)?)?)");
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}, {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
        {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}}};
    static const std::map<std::string, int> accidentals = {
        {"", 0}, {"b", -1}, {"#", 1}, {"bb", -2}, {"##", 2}};
    std::smatch match;
    if (!std::regex_match(name, match, form)) throw std::runtime_error("cannot read the chord " + name);
    const int root = letter_pitch(*match[1].first) + accidentals.at(match[2]);
    std::set<int> tones;
    for (int interval : qualities.at(match[3])) tones.insert((root + interval + 24) % 12);
    if (match[4].matched) tones.insert((letter_pitch(*match[4].first) + accidentals.at(match[5]) + 24) % 12);
    return tones;
}

double fraction(const std::string& text) {
    return std::stod(text.substr(0, text.find('/'))) / std::stod(text.substr(text.find('/') + 1));
}

void read_notes(Score& score, Voice& voice, char part, const std::string& text) {
    // A bar line; a note, rest or chord and its length; a chord's name or another annotation; a tie.
    static const std::regex token(
        R"abc((\|)|(\[[_^=A-Ga-g,']+\]|[_^=]*[A-Ga-gz][,']*)(\d{0,2})(/?)|"([^"]*)"|![^!]*!|(-)|[. ])abc");
    static const std::regex note(R"(([_^=]*)([A-Ga-g])([,']*))");
    std::vector<Note>& notes = voice.notes[part];
    double time = notes.empty() ? 0 : notes.back().start + notes.back().length;
    std::map<std::pair<char, int>, int> altered_in_bar;  // by letter and octave
    for (std::sregex_iterator at(text.begin(), text.end(), token), end; at != end; ++at) {
        const std::smatch& match = *at;
        if (match[1].matched) altered_in_bar.clear();
        if (match[6].matched && !notes.empty()) notes.back().ties_on = true;
        if (match[5].matched && match[5].str().starts_with('^') && voice.role == "lead")
            score.chords[part].push_back({time, match[5].str().substr(1)});
        if (!match[2].matched) continue;

        Note played{.start = time, .tied_over = !notes.empty() && notes.back().ties_on};
        played.length =
            (match[3].length() ? std::stod(match[3]) : 1) * score.unit_length / (match[4].length() ? 2 : 1);
        const std::string written = match[2];
        for (std::sregex_iterator pitch(written.begin(), written.end(), note); pitch != end; ++pitch) {
            const std::string accidental = (*pitch)[1], marks = (*pitch)[3];
            const char letter = (*pitch)[2].str()[0];
            const int octave = 4 + (std::islower(letter) ? 1 : 0) -
                               static_cast<int>(std::ranges::count(marks, ',')) +
                               static_cast<int>(std::ranges::count(marks, '\''));
            const std::pair place(static_cast<char>(std::toupper(letter)), octave);
            if (!accidental.empty())
                altered_in_bar[place] = static_cast<int>(std::ranges::count(accidental, '^')) -
                                        static_cast<int>(std::ranges::count(accidental, '_'));
            const int alteration =
                altered_in_bar.contains(place) ? altered_in_bar[place] : signature_alters(voice.key, letter);
            played.pitches.push_back(12 * (octave + 1) + letter_pitch(letter) + alteration);
        }
        notes.push_back(played);
        time += played.length;
    }
}

Score read_score(const Path& file) {
    static const std::regex field(R"(([A-Z]): *(\S+) *(?:% *(\w+))?.*)");
    Score score;
    bool in_body = false;
    char part = 0;
    Voice* voice = nullptr;
    for (const std::string& raw : read_raw_lines(file)) {
        std::smatch match;
        if (std::regex_match(raw, match, field)) {
            const char name = *match[1].first;
            const std::string value = match[2];
            if (name == 'L') score.unit_length = fraction(value);
            if (name == 'M') score.bar_length = fraction(value);
            if (name == 'P' && in_body) part = value[0];
            if (name == 'K' && voice) voice->key = value;
            if (name == 'K' && !in_body) score.key = value, in_body = true;
            if (name == 'V') {
                voice = &score.voices[value];
                if (voice->key.empty()) voice->key = score.key;
                if (match[3].matched) voice->role = match[3];
            }
        } else if (voice) {
            read_notes(score, *voice, part, raw.substr(0, raw.find('%')));
        }
    }
    return score;
}

// The chord written over the lead at a time of a part, if any has been by then.
std::optional<std::string> chord_at(const Score& score, char part, double time) {
    std::optional<std::string> sounding;
    if (!score.chords.contains(part)) return sounding;
    for (const Chord& chord : score.chords.at(part)) {
        if (chord.start <= time) sounding = chord.name;
    }
    return sounding;
}

bool fits(const std::string& chord, int pitch) { return chord_tones(chord).contains(pitch % 12); }

// Where a note does not fit its chord: a note of the pad or the arpeggio outside it, or a note of the lead or
// the second voice that is held a quarter or more from a strong beat, lies outside it and does not move on by
// step.
std::vector<std::string> misfits(const Path& file) {
    const Score score = read_score(file);
    std::vector<std::string> found;
    for (const auto& [name, voice] : score.voices) {
        const bool is_chord = voice.role == "pad" || voice.role == "arp";
        const bool is_tune = voice.role == "lead" || voice.role == "second";
        if (!is_chord && !is_tune) continue;
        for (const auto& [part, notes] : voice.notes) {
            for (size_t i = 0; i < notes.size(); ++i) {
                const Note& note = notes[i];
                const auto chord = chord_at(score, part, note.start);
                if (note.pitches.empty() || note.tied_over || !chord) continue;
                const std::string where =
                    file.stem().string() + " part " + part + " bar " +
                    std::to_string(static_cast<int>(note.start / score.bar_length) + 1) + " " + voice.role +
                    " over " + *chord;
                if (is_chord) {
                    for (int pitch : note.pitches) {
                        if (!fits(*chord, pitch)) found.push_back(where);
                    }
                    continue;
                }
                const double half_bar = score.bar_length / 2;
                const bool on_strong_beat = std::fmod(note.start, half_bar) == 0;
                if (!on_strong_beat || note.length < 0.25 || fits(*chord, note.pitches[0])) continue;
                const auto next =
                    std::find_if(notes.begin() + static_cast<std::ptrdiff_t>(i) + 1, notes.end(),
                                 [](const Note& later) { return !later.pitches.empty(); });
                if (next == notes.end() || std::abs(next->pitches[0] - note.pitches[0]) > 2)
                    found.push_back(where);
            }
        }
    }
    return found;
}

TEST_F(Harmony, EveryScoreFitsItsChords) {
    int scores = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ASSETS_DIR "/music")) {
        if (entry.path().extension() != ".abc") continue;
        ++scores;
        EXPECT_EQ(misfits(entry.path()), std::vector<std::string>{});
    }
    EXPECT_EQ(scores, 11);
}

TEST_F(Harmony, FindsANoteOutsideItsChord) {
    const std::string header = "X:1\nT:Test\nM:4/4\nL:1/8\nQ:1/4=120\nP:A\nK:Dm\nP:A\n";
    const std::string pad = "V:2 % pad\n[DFA]8 | [^CEA]8 | [DFB]8 | [CEG]8 |\n";
    // The E of the first bar passes on by step; the B flat of the second leaps away from A major.
    const Path tune =
        source("a.abc", header + "V:1 % lead\n\"^Dm\"d4 e2f2 | \"^A\"e4 B4 | \"^Bb\"d8 | \"^C\"e8 |\n" + pad);
    EXPECT_EQ(misfits(tune), (std::vector<std::string>{"a part A bar 2 lead over A"}));
    // An accidental holds to the bar line, and no further.
    const Path chords = source("b.abc", header + "V:1 % lead\n\"^Dm\"d8 | \"^A\"e8 | e8 | \"^C\"e8 |\n" +
                                            "V:2 % pad\n[DFA]8 | [^CEA]4 [CEA]4 | [CEA]8 | [CEG]8 |\n");
    EXPECT_EQ(misfits(chords), (std::vector<std::string>{"b part A bar 3 pad over A"}));
}

}  // namespace
