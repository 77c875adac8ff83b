/*
 * Writes out three looping tunes as text patterns and hands them to arrange, which returns the
 * finished sound. A drum, bass or arpeggio pattern is one bar of 16 steps, one character per step,
 * while chords list one name per bar. A melody gives notes with their lengths in steps, so its
 * lengths must add up to 16 times the number of chords. With four beats to a bar, the 16 bars of
 * the menu tune last 40 s at 96 bpm.
 */
#include "tools/assetgen/Music.h"

#include "tools/assetgen/Arranger.h"

namespace tf::assetgen {

Sound menuTheme() {
  DrumBar laidBack;
  laidBack.kick = "x......x..x.....";
  laidBack.snare = "....x.......x...";
  laidBack.hat = "x.o.x.o.x.o.x.o.";

  // A copy, so the changes below leave the verse's drums as they were.
  DrumBar lifted = laidBack;
  lifted.openHat = "......x.......x.";
  lifted.clapOnSnare = true;

  Section verse;
  verse.chords = {"C", "G", "Am", "F", "C", "G", "F", "G"};
  verse.drums = laidBack;
  verse.bass = "R---..R.F---..O.";
  verse.arpeggio = "0.1.2.3.2.1.0.1.";
  // Each source line is one bar, for example 4 + 4 + 6 + 2 = 16 steps. The compiler joins the
  // literals, so the space that ends a line keeps its last note apart from the next line's first.
  // A dash takes up steps without naming a note.
  verse.melody =
      "E4:4 G4:4 C5:6 B4:2 "
      "D5:4 B4:4 G4:8 "
      "A4:4 C5:4 E5:4 D5:2 C5:2 "
      "C5:6 A4:2 F4:8 "
      "E4:4 G4:4 C5:4 E5:4 "
      "D5:6 C5:2 B4:4 G4:4 "
      "A4:4 C5:4 F5:4 E5:2 D5:2 "
      "D5:8 -:4 G4:4";

  Section bridge;
  // The suspended fourth resolves into the plain G, which then leads back to the C that opens the
  // verse when the loop restarts.
  bridge.chords = {"Am", "F", "C", "G", "Am", "F", "Gsus4", "G"};
  bridge.drums = lifted;
  bridge.bass = "R---..R.F---O-F.";
  bridge.arpeggio = "0.1.2.3.4.3.2.1.";
  bridge.melody =
      "C5:2 B4:2 A4:4 E4:4 A4:4 "
      "C5:4 A4:4 F4:4 A4:4 "
      "G4:4 E4:4 G4:4 C5:4 "
      "B4:6 A4:2 G4:8 "
      "E5:4 D5:4 C5:4 A4:4 "
      "F5:4 E5:4 D5:4 C5:4 "
      "D5:4 C5:4 G4:4 B4:4 "
      "D5:12 -:4";

  return arrange(
      {.bpm = 96.0, .lead = LeadTone::Soft, .arpeggioBellRatio = 0.0, .seed = 0x6D656E75, .sections = {verse, bridge}});
}

Sound rideTheme() {
  DrumBar floor;
  floor.kick = "x...x...x...x...";
  floor.snare = "....x.......x...";
  floor.hat = "..x...x...x...x.";

  // The closed hat moves onto the beats, and the open hat takes over the off-beat steps it had in
  // the intro.
  DrumBar drive = floor;
  drive.hat = "x...x...x...x...";
  drive.openHat = "..x...x...x...x.";

  DrumBar full = drive;
  full.kick = "x...x...x...x.x.";
  full.snare = "....x.......x.o.";
  full.hat = "xoxoxoxoxoxoxoxo";

  // Four bars with no melody set, so the lead enters with the verse.
  Section intro;
  intro.chords = {"Am", "F", "C", "G"};
  intro.drums = floor;
  intro.bass = "R.R.R.R.R.R.O.R.";
  intro.arpeggio = "0.2.1.2.0.2.1.2.";
  intro.crashOnStart = true;

  Section verse;
  verse.chords = {"Am", "F", "C", "G", "Am", "F", "C", "G"};
  verse.drums = drive;
  verse.bass = "R.R.R.R.F.F.O.O.";
  verse.arpeggio = "0.2.1.2.0.2.1.2.";
  verse.crashOnStart = true;
  verse.melody =
      "A4:2 C5:2 E5:2 A5:4 G5:2 E5:4 "
      "F5:4 E5:2 C5:2 A4:4 C5:4 "
      "G4:2 C5:2 E5:2 G5:4 E5:2 C5:4 "
      "D5:4 B4:4 G4:4 B4:4 "
      "A4:2 C5:2 E5:2 A5:4 B5:2 C6:4 "
      "A5:4 F5:2 A5:2 C6:4 A5:4 "
      "G5:4 E5:2 G5:2 C6:4 G5:4 "
      "B5:6 A5:2 G5:4 D5:4";

  Section chorus;
  // The two closing bars of E, with the G sharp in the melody, pull back to the A minor that
  // starts the intro again.
  chorus.chords = {"F", "G", "Am", "Am", "F", "G", "E", "E"};
  chorus.drums = full;
  chorus.bass = "R.RRR.RRR.RRO.OR";
  chorus.arpeggio = "0123012301230123";
  chorus.crashOnStart = true;
  chorus.melody =
      "C6:4 A5:4 F5:4 A5:4 "
      "D6:4 B5:4 G5:4 B5:4 "
      "E6:6 D6:2 C6:4 B5:4 "
      "A5:8 -:4 E5:4 "
      "F5:2 A5:2 C6:4 A5:2 C6:2 F6:4 "
      "E6:2 D6:2 B5:4 G5:2 B5:2 D6:4 "
      "E6:4 B5:4 G#5:4 B5:4 "
      "E6:8 D6:4 B5:4";

  return arrange({.bpm = 140.0,
                  .lead = LeadTone::Bright,
                  .arpeggioBellRatio = 2.0,
                  .seed = 0x72696465,
                  .sections = {intro, verse, chorus}});
}

Sound shopTheme() {
  DrumBar bounce;
  bounce.kick = "x.....x...x.....";
  bounce.snare = "....x.......x...";
  bounce.hat = "x.x.x.x.x.x.x.x.";
  bounce.clapOnSnare = true;

  // Keeps the kick, snare and clap of the verse. The open hat falls on the fourth and twelfth
  // steps, where the closed hat has an o.
  DrumBar swing = bounce;
  swing.openHat = "...x.......x....";
  swing.hat = "x.xox.xox.xox.xo";

  Section verse;
  verse.chords = {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"};
  verse.drums = bounce;
  verse.bass = "R..R..F.R..R.O..";
  verse.arpeggio = "0.2.1.2.0.2.1.2.";
  verse.melody =
      "A4:2 C5:2 F5:4 E5:2 D5:2 C5:4 "
      "D5:4 F5:4 A5:6 G5:2 "
      "F5:2 D5:2 Bb4:4 D5:4 F5:4 "
      "E5:6 D5:2 C5:4 -:4 "
      "A4:2 C5:2 F5:4 G5:2 A5:2 C6:4 "
      "A5:4 F5:4 D5:4 F5:4 "
      "G5:2 F5:2 D5:4 Bb4:4 D5:4 "
      "C5:12 -:4";

  Section chorus;
  chorus.chords = {"Bb", "C", "Am", "Dm", "Bb", "C", "F", "F"};
  chorus.drums = swing;
  chorus.bass = "R.R.F.R.R.R.O.F.";
  chorus.arpeggio = "0123012301230123";
  chorus.crashOnStart = true;
  chorus.melody =
      "D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4 "
      "E5:2 G5:2 C6:4 Bb5:2 A5:2 G5:4 "
      "A5:4 E5:4 C5:4 E5:4 "
      "F5:6 E5:2 D5:8 "
      "D5:2 F5:2 Bb5:4 C6:2 Bb5:2 A5:4 "
      "G5:2 A5:2 Bb5:4 A5:2 G5:2 E5:4 "
      "F5:4 A5:4 C6:4 A5:4 "
      "F5:12 -:4";

  return arrange({.bpm = 112.0,
                  .lead = LeadTone::Bright,
                  .arpeggioBellRatio = 3.0,
                  .seed = 0x73686F70,
                  .sections = {verse, chorus}});
}

}  // namespace tf::assetgen
