#pragma once

#include <string_view>
#include <vector>

namespace tf::assetgen {

// The written music: tunes and chords as short text, so a theme reads like a
// lead sheet. Malformed text is a mistake in this tool, reported by throwing
// std::invalid_argument that quotes the offending token.

// Position and length in sixteenth notes, pitch as a MIDI note number.
struct Note {
  double step;
  double steps;
  int midi;
};

// "C#4" -> 61. Octave 4 holds middle C (60).
int parsePitch(std::string_view name);

// Space-separated tokens "<pitch>:<sixteenths>", or "-:<sixteenths>" for a
// rest; without ":n" a token keeps the previous length. "E5:4 G5 -:2 C6:2".
std::vector<Note> parseMelody(std::string_view text);

// A root pitch class (0 = C) and the chord's intervals above it in semitones.
struct Chord {
  int root;
  std::vector<int> intervals;
};

// "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bb".
Chord parseChord(std::string_view name);

// The chord's notes, each moved by octaves into [low, high): neighbouring
// chords then share notes and move little, as a keyboard player would.
std::vector<int> voicing(const Chord& chord, int low, int high);

}  // namespace tf::assetgen
