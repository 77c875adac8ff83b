/*
 * Turns written pitches, melodies and chord symbols into semitone numbers. Pitches and chords
 * share one reader for the letter and accidental, which reports how many characters it took; the
 * caller reads the rest as an octave or a chord quality. Errors throw from a single helper, so no
 * caller checks a result.
 */
#include "tools/assetgen/Score.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace tf::assetgen {
namespace {

[[noreturn]] void bad(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(token) + "\"");
}

// Pitch class of a letter and its accidental; `used` is the number of chars read.
int pitchClass(std::string_view name, size_t& used) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') bad("not a note name:", name);
  int pc = kLetters[name[0] - 'A'];
  used = 1;
  if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
    pc += name[1] == '#' ? 1 : -1;
    used = 2;
  }
  // Wraps accidentals that leave the octave: "Cb" gives -1 and becomes 11, "B#" gives 12 and
  // becomes 0.
  return (pc + 12) % 12;
}

int parseInt(std::string_view text, std::string_view token) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters, as in "4x". A minus sign is accepted, so callers
  // check the range themselves.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) bad("bad number in", token);
  return value;
}

}  // namespace

int parsePitch(std::string_view name) {
  size_t used = 0;
  const int pc = pitchClass(name, used);
  const int octave = parseInt(name.substr(used), name);
  if (octave < 0 || octave > 9) bad("octave out of range in", name);
  // "A4" gives (4 + 1) * 12 + 9 = 69.
  return (octave + 1) * 12 + pc;
}

std::vector<Note> parseMelody(std::string_view text) {
  std::vector<Note> notes;
  // Both outlive a token: the length holds until the next ":n", starting at 4.
  double step = 0.0, steps = 4.0;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view token = text.substr(at, end - at);
    at = end;
    const size_t colon = token.find(':');
    const std::string_view pitch = token.substr(0, colon);
    if (colon != std::string_view::npos) {
      steps = parseInt(token.substr(colon + 1), token);
      if (steps <= 0) bad("length must be positive in", token);
    }
    // A rest adds no note but still moves the position. "E5:4 G5 -:2 C6:2" puts its notes at steps
    // 0, 4 and 10.
    if (pitch != "-") notes.push_back({step, steps, parsePitch(pitch)});
    step += steps;
  }
  return notes;
}

Chord parseChord(std::string_view name) {
  size_t used = 0;
  Chord chord{pitchClass(name, used), {}};
  const std::string_view quality = name.substr(used);
  if (quality.empty())
    chord.intervals = {0, 4, 7};
  else if (quality == "m")
    chord.intervals = {0, 3, 7};
  else if (quality == "7")
    chord.intervals = {0, 4, 7, 10};
  else if (quality == "maj7")
    chord.intervals = {0, 4, 7, 11};
  else if (quality == "m7")
    chord.intervals = {0, 3, 7, 10};
  else if (quality == "sus4")
    chord.intervals = {0, 5, 7};
  else
    bad("unknown chord", name);
  return chord;
}

std::vector<int> voicing(const Chord& chord, int low, int high) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    // The range must span at least 12 semitones, or the second loop can push a note below `low`.
    // For C in [55, 67), 0, 4 and 7 become 60, 64 and 55, hence the sort afterwards.
    int note = chord.root + interval;
    while (note < low) note += 12;
    while (note >= high) note -= 12;
    notes.push_back(note);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

}  // namespace tf::assetgen
