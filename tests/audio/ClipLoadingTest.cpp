/*
 * Checks how sound files become clips and how content descriptions put them on an AudioSource. The
 * tests write small files into the fixture's content folder, then load them by path or through an
 * ObjectBuilder, which creates the objects first and sets their fields in a second step. A broken
 * clip comes to light in that second step, and its error must name both the content file and the
 * sound.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ObjectBuilder.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "tests/audio/NullAudioFixture.h"

namespace tf::test {
namespace {

using ClipLoading = NullAudioFixture;

TEST_F(ClipLoading, ClipsKnowTheirFormatAndLength) {
  struct Case {
    const char* path;
    Tone tone;
  } cases[] = {
      {"sounds/click.wav", {.seconds = 0.25f, .channels = 1, .frequency = 22050}},
      {"sounds/engine.wav", {.seconds = 1.5f, .channels = 2, .frequency = 44100}},
      {"music/track.ogg", {.seconds = 2.0f, .channels = 2, .frequency = 44100, .ogg = true}},
      {"music/mono.ogg", {.seconds = 0.75f, .channels = 1, .frequency = 32000, .ogg = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    writeTone(folder_.path(), c.path, c.tone);
    auto loaded = clip(c.path);
    ASSERT_TRUE(loaded);
    // A tolerance is needed because a file holds whole samples: 0.25 s at 22050 Hz would be 5512.5
    // of them, so the length can be off by a fraction of a millisecond.
    EXPECT_NEAR(loaded->length(), c.tone.seconds, 0.001f);
    EXPECT_EQ(loaded->channels(), c.tone.channels);
    EXPECT_EQ(loaded->frequency(), c.tone.frequency);
  }
}

TEST_F(ClipLoading, BadFilesAreRefusedWithTheirPathAndReason) {
  writeTone(folder_.path(), "sounds/surround.wav", {.seconds = 0.1f, .channels = 6});
  writeTone(folder_.path(), "sounds/empty.wav", {.seconds = 0});
  std::ofstream(folder_.path() / "sounds/notes.wav") << "this is a text file, not a sound";
  std::ofstream(folder_.path() / "sounds/blank.wav");
  // This file does exist, one level above the content folder, so "../outside.wav" has to be
  // refused for where it lies and not for being absent.
  std::ofstream(folder_.path().parent_path() / "outside.wav") << "RIFF";
  struct Case {
    const char* path;
    const char* reason;
  } cases[] = {
      {"sounds/missing.wav", "cannot open"},
      {"sounds/notes.wav", "not a readable sound file"},
      {"sounds/blank.wav", "not a readable sound file"},
      {"sounds/surround.wav", "6 channels"},
      {"sounds/empty.wav", "holds no samples"},
      {"../outside.wav", "not inside the content folder"},
      {"/etc/passwd", "not inside the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      clip(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  // A refused file is not remembered: once it is fixed it loads.
  writeTone(folder_.path(), "sounds/missing.wav", {.seconds = 0.5f});
  // The same path failed as "cannot open" in the loop above, so a cached failure would show here.
  EXPECT_NEAR(clip("sounds/missing.wav")->length(), 0.5f, 0.001f);
}

TEST_F(ClipLoading, SourceFieldsComeFromContent) {
  writeTone(folder_.path(), "sounds/cheer.wav", {.seconds = 2});
  Json desc = Json::parse(R"({"name": "Crowd", "position": [4, 0, 0], "components": [{
      "type": "AudioSource", "clip": "sounds/cheer.wav", "volume": 0.5, "pitch": 1.5, "loop": true,
      "spatialBlend": 1, "minDistance": 2, "maxDistance": 40, "rolloffMode": "Linear", "mute": true}]})");
  scene->beginBatch();
  ObjectBuilder builder(*scene, "scenes/Test.json");
  Object& o = builder.create(desc, "", nullptr);
  // Fields are set before the batch ends, so the clip and the settings are in place by the time
  // the source is expected to be playing.
  builder.applyFields();
  scene->endBatch();
  auto* s = o.getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->clip->length(), 2.f, 0.001f);
  EXPECT_EQ(s->clip.path(), "sounds/cheer.wav");
  // Exact comparison works for these floats because 0.5, 1.5 and the whole numbers have exact
  // binary forms.
  EXPECT_EQ(s->volume, 0.5f);
  EXPECT_EQ(s->pitch, 1.5f);
  EXPECT_TRUE(s->loop);
  EXPECT_EQ(s->spatialBlend, 1.f);
  EXPECT_EQ(s->minDistance, 2.f);
  EXPECT_EQ(s->maxDistance, 40.f);
  EXPECT_EQ(s->rolloffMode, AudioRolloffMode::Linear);
  // Mute does not stop a source: it must still count as playing on the next line.
  EXPECT_TRUE(s->mute);
  EXPECT_TRUE(s->isPlaying()) << "play on awake is on unless content says otherwise";
}

TEST_F(ClipLoading, ContentNamingABrokenClipSaysWhere) {
  std::ofstream(folder_.path() / "sounds/notes.wav") << "not a sound";
  Json desc = Json::parse(R"({"name": "Horn", "components": [{"type": "AudioSource", "clip": "sounds/notes.wav"}]})");
  scene->beginBatch();
  ObjectBuilder builder(*scene, "scenes/Test.json");
  // Outside the try on purpose: create must succeed even though the clip is broken, as only
  // applyFields is expected to throw.
  builder.create(desc, "", nullptr);
  try {
    builder.applyFields();
    ADD_FAILURE() << "applied";
  } catch (const ContentError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("scenes/Test.json"), std::string::npos) << message;
    EXPECT_NE(message.find("sounds/notes.wav"), std::string::npos) << message;
    EXPECT_NE(message.find("not a readable sound file"), std::string::npos) << message;
  }
  // The batch is still open after the throw. It is given up together with the objects the builder
  // made, where a good load would call endBatch.
  scene->abandonBatch(builder.created());
}

}  // namespace
}  // namespace tf::test
