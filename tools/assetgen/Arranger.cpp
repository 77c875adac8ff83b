/*
 * Renders a song on a grid of sixteenth steps. The entry point adds up the bars to size the
 * buffers, then hands each section to one Renderer along with the step it starts on. Every drum
 * hit and note goes through place, which mixes it into a dry track and, if asked, into a room and
 * an echo send; mixdown runs last and joins the three. One random generator serves all voices, so
 * adding or moving a voice that draws from it changes those that follow.
 */
#include "tools/assetgen/Arranger.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Score.h"
#include "tools/assetgen/Synth.h"

namespace tf::assetgen {
namespace {

// Four beats of four steps. The tempo sum in the constructor and the text of the pattern error
// assume the same 16.
constexpr int kStepsPerBar = 16;

// Mix levels against the kick at 0.9: drums and bass carry the groove, the
// lead sits on top, the pad stays underneath.
constexpr float kKickGain = 0.9f, kSnareGain = 0.5f, kHatGain = 0.16f, kOpenHatGain = 0.14f, kCrashGain = 0.22f,
                kBassGain = 0.42f, kPadGain = 0.09f, kArpGain = 0.16f, kLeadGain = 0.26f;

class Renderer {
 public:
  // A beat lasts 60 / bpm seconds and a step a quarter of that: 0.125 s at 120 bpm. Members
  // initialise in the order they are declared, so stepSeconds_ must stay above dry_, and dry_
  // above the sends that take its length.
  Renderer(const Song& song, size_t totalSteps)
      : song_(song),
        stepSeconds_(60.0 / song.bpm / 4.0),
        rng_(song.seed),
        dry_(Sound::stereo(framesFor(double(totalSteps) * stepSeconds_))),
        roomSend_(Sound::stereo(dry_.frames())),
        echoSend_(Sound::stereo(dry_.frames())) {}

  void section(const Section& section, size_t firstStep) {
    // Comes first, so a faulty section throws before any of its notes are mixed in.
    check(section);
    for (size_t bar = 0; bar < section.chords.size(); ++bar) {
      const size_t barStep = firstStep + bar * kStepsPerBar;
      const Chord chord = parseChord(section.chords[bar]);
      drums(section.drums, barStep, bar == 0 && section.crashOnStart);
      bassLine(section.bass, chord, barStep);
      if (section.pad) padChord(chord, barStep);
      if (!section.arpeggio.empty()) arpeggio(section.arpeggio, chord, barStep);
    }
    // Melody steps count from the start of the section, not of a bar, so the tune is placed once,
    // outside the bar loop.
    for (const Note& note : parseMelody(section.melody)) melodyNote(note, firstStep);
  }

  Sound mixdown() {
    Sound out = dry_;
    addReverb(out, roomSend_, 1.0f, 0.75f, true);
    // The echo comes three steps later, 0.375 s at 120 bpm, so repeats land on the grid at any
    // tempo.
    addEcho(out, echoSend_, 3.0 * stepSeconds_, 0.35f, 0.3f, true);
    // Saturation creates the offset that the next call removes, and the peak is set last because
    // both steps change it.
    for (float& s : out.samples) s = saturate(s, 1.1f);
    removeOffset(out);
    normalize(out, 0.89f);  // -1 dB: room for the lossy encoder's overshoot
    return out;
  }

 private:
  // A pattern that is not one bar long is a typing mistake in a theme; say
  // which one rather than play something else.
  static void check(const Section& section) {
    auto bar = [](const std::string& pattern, const char* name) {
      if (pattern.size() != kStepsPerBar)
        throw std::invalid_argument(std::string(name) + " pattern \"" + pattern + "\" is not 16 steps");
    };
    bar(section.drums.kick, "kick");
    bar(section.drums.snare, "snare");
    bar(section.drums.hat, "hat");
    bar(section.drums.openHat, "open hat");
    bar(section.bass, "bass");
    // Only the arpeggio may be empty, meaning none; a silent drum or bass line still needs its 16
    // marks.
    if (!section.arpeggio.empty()) bar(section.arpeggio, "arpeggio");
    // Two chords give 32 steps: a note at step 30 may last 2 steps, but 3 would throw.
    const double length = double(section.chords.size() * kStepsPerBar);
    for (const Note& note : parseMelody(section.melody))
      if (note.step + note.steps > length)
        throw std::invalid_argument("melody runs past its section: \"" + section.melody + "\"");
  }

  // Saturating lopsided waves leaves a small offset; taking out each
  // channel's mean over the whole loop removes it without touching the seam.
  static void removeOffset(Sound& sound) {
    for (int c = 0; c < sound.channels; ++c) {
      double mean = 0.0;
      for (size_t i = 0; i < sound.frames(); ++i) mean += sound.samples[i * sound.channels + c];
      mean /= double(sound.frames());
      for (size_t i = 0; i < sound.frames(); ++i) sound.samples[i * sound.channels + c] -= float(mean);
    }
  }

  // Works from the absolute step rather than adding up step lengths, so rounding to whole frames
  // never builds up over a long song.
  size_t frameOf(double step) const { return framesFor(step * stepSeconds_); }
  float humanize() { return rng_.range(0.88f, 1.0f); }

  // Sends are scaled by the voice's own gain, so a soft hit also gets less room and echo. A send
  // of zero is skipped.
  void place(const std::vector<float>& voice, double step, float gain, float pan, float room = 0.0f,
             float echo = 0.0f) {
    const size_t at = frameOf(step);
    addVoice(dry_, voice, at, gain, pan, true);
    if (room > 0.0f) addVoice(roomSend_, voice, at, gain * room, pan, true);
    if (echo > 0.0f) addVoice(echoSend_, voice, at, gain * echo, pan, true);
  }

  // Any other mark counts as silence.
  static float hitGain(char mark) { return mark == 'x' ? 1.0f : mark == 'o' ? 0.55f : 0.0f; }

  void drums(const DrumBar& bar, size_t barStep, bool crashNow) {
    for (int s = 0; s < kStepsPerBar; ++s) {
      const double step = double(barStep + s);
      // The kick draws nothing at random: one rendered voice is reused at a steady level, while
      // the other drums are made anew for each hit.
      if (float g = hitGain(bar.kick.at(s)); g > 0.0f) place(kick_, step, kKickGain * g, 0.0f);
      if (float g = hitGain(bar.snare.at(s)); g > 0.0f)
        place(bar.clapOnSnare ? clap(rng_) : snare(rng_), step, kSnareGain * g * humanize(), 0.05f, 0.25f);
      if (float g = hitGain(bar.hat.at(s)); g > 0.0f) place(hiHat(rng_, false), step, kHatGain * g * humanize(), 0.3f);
      if (float g = hitGain(bar.openHat.at(s)); g > 0.0f)
        place(hiHat(rng_, true), step, kOpenHatGain * g * humanize(), -0.25f);
    }
    if (crashNow) place(crash(rng_), double(barStep), kCrashGain, -0.35f, 0.3f);
  }

  void bassLine(const std::string& pattern, const Chord& chord, size_t barStep) {
    // Voicing a chord of just its root makes front() the root, whatever other notes the chord has.
    const int root = voicing({chord.root, {0}}, 36, 48).front();
    for (int s = 0; s < kStepsPerBar; ++s) {
      const char mark = pattern.at(s);
      // A '-' was already counted by the note it extends; one with no note before it is silent.
      if (mark != 'R' && mark != 'F' && mark != 'O') continue;
      // "R--." gives length 3. The count stops at the bar line, so a bass note cannot be held into
      // the next bar.
      int length = 1;
      while (s + length < kStepsPerBar && pattern.at(s + length) == '-') ++length;
      const int midi = root + (mark == 'F' ? 7 : mark == 'O' ? 12 : 0);
      place(bass(midiToHz(midi), length * stepSeconds_ * 0.9), double(barStep + s), kBassGain * humanize(), 0.0f);
    }
  }

  void padChord(const Chord& chord, size_t barStep) {
    const std::vector<int> notes = voicing(chord, 55, 67);
    for (size_t i = 0; i < notes.size(); ++i) {
      // Spreads the notes evenly from left to right: three land at -0.5, 0 and 0.5. A single note
      // stays centred, which also avoids dividing by zero.
      const float pan = notes.size() > 1 ? -0.5f + float(i) / float(notes.size() - 1) : 0.0f;
      place(pad(midiToHz(notes[i]), kStepsPerBar * stepSeconds_, rng_), double(barStep), kPadGain, pan, 0.5f);
    }
  }

  void arpeggio(const std::string& pattern, const Chord& chord, size_t barStep) {
    const std::vector<int> notes = voicing(chord, 60, 72);
    for (int s = 0; s < kStepsPerBar; ++s) {
      const char mark = pattern.at(s);
      if (mark < '0' || mark > '9') continue;
      const size_t index = size_t(mark - '0');
      // On a three-note chord, '4' gives index 4: note 1, raised by one octave.
      const int midi = notes[index % notes.size()] + 12 * int(index / notes.size());
      const double hz = midiToHz(midi);
      // Longer than the gap to the next note in a busy pattern, so neighbours ring into each
      // other.
      const double seconds = 6.0 * stepSeconds_;
      std::vector<float> voice =
          song_.arpeggioBellRatio > 0.0 ? bell(hz, seconds, song_.arpeggioBellRatio) : pluck(hz, seconds, rng_);
      place(voice, double(barStep + s), kArpGain * humanize(), s % 2 == 0 ? -0.35f : 0.35f, 0.35f);
    }
  }

  void melodyNote(const Note& note, size_t firstStep) {
    const double held = note.steps * stepSeconds_ * 0.92;  // a little gap between notes
    // The only voice that feeds the echo send.
    place(lead(midiToHz(note.midi), held, song_.lead), double(firstStep) + note.step, kLeadGain * humanize(), 0.05f,
          0.35f, 0.6f);
  }

  // A reference, so the song must outlive the renderer.
  const Song& song_;
  double stepSeconds_;
  Rng rng_;
  const std::vector<float> kick_ = kick();
  Sound dry_, roomSend_, echoSend_;
};

}  // namespace

Sound arrange(const Song& song) {
  size_t totalSteps = 0;
  for (const Section& section : song.sections) totalSteps += section.chords.size() * kStepsPerBar;
  if (totalSteps == 0 || song.bpm <= 0.0) throw std::invalid_argument("a song needs bars and a tempo");
  Renderer renderer(song, totalSteps);
  size_t step = 0;
  for (const Section& section : song.sections) {
    renderer.section(section, step);
    // Must advance by the same sum that sized the buffers: after a section of 4 chords the next
    // starts at step 64.
    step += section.chords.size() * kStepsPerBar;
  }
  return renderer.mixdown();
}

}  // namespace tf::assetgen
