// The asset generator, run as the build runs it: a separate process writing
// into a folder. Every file the game expects must be there, decode, and look
// or sound like what it is; and another run must write the same bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The decoder's implementation lives here, this file being its only user.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

// Four tables list the sounds, music, textures and sprites, and they drive both the per-file
// checks and the set of paths a run must produce, so a new asset needs a row there. Fixture tests
// decode files from the build's content folder through audio() and picture(), then measure samples
// or pixels with the helpers below. The tests of the runs start the generator in a process of its
// own, writing into a temporary folder, and compare bytes with the content folder. The
// command-line tests stand outside the fixture because they need no generated content.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- what the game expects

struct SoundCase {
  const char* path;
  // Both bounds are in seconds and inclusive.
  double minSeconds, maxSeconds;
  // Exempts the sound from the quiet-ending check. It does not turn on a seam check: those live in
  // tests that name their files, so a new loop has to be added to one.
  bool loop;
};

const SoundCase kSounds[] = {
    {"sounds/button.wav", 0.02, 0.25, false},    {"sounds/back.wav", 0.02, 0.25, false},
    {"sounds/engine_loop.wav", 0.5, 4.0, true},  {"sounds/coin.wav", 0.1, 1.0, false},
    {"sounds/checkpoint.wav", 0.3, 2.0, false},  {"sounds/success.wav", 1.0, 4.0, false},
    {"sounds/fail.wav", 0.5, 4.0, false},        {"sounds/countdown.wav", 3.0, 5.0, false},
    {"sounds/hit.wav", 0.1, 1.5, false},         {"sounds/bones_crack.wav", 0.1, 1.5, false},
    {"sounds/ooh_crowd.wav", 1.0, 5.0, false},   {"sounds/crowd_cheer.wav", 1.5, 6.0, false},
    {"sounds/glass_break.wav", 0.5, 3.0, false}, {"sounds/flip.wav", 0.3, 2.0, false},
    {"sounds/thunder_1.wav", 2.0, 10.0, false},  {"sounds/thunder_2.wav", 2.0, 10.0, false},
    {"sounds/thunder_3.wav", 2.0, 10.0, false},  {"sounds/zap.wav", 0.2, 2.0, false},
    {"sounds/boost.wav", 0.3, 1.5, false},       {"sounds/wind_loop.wav", 2.0, 6.0, true},
    {"sounds/bridge_fall.wav", 0.8, 3.0, false}, {"sounds/gate_slide.wav", 0.5, 2.0, false},
    {"sounds/blink.wav", 0.1, 0.8, false},       {"sounds/glint.wav", 0.5, 2.0, false},
    {"sounds/tunnel.wav", 0.8, 3.0, false},
    {"resources/X-LightningBolt/Sounds/X_LB_Impact.wav", 0.5, 2.0, false},
    {"resources/X-LightningBolt/Sounds/X_LB_Flicker1.wav", 0.15, 0.8, false},
    {"resources/X-LightningBolt/Sounds/X_LB_Flicker2.wav", 0.15, 0.8, false},
    {"resources/X-LightningBolt/Sounds/X_LB_Flicker3.wav", 0.15, 0.8, false},
    {"resources/X-LightningBolt/Sounds/X_LB_StreamHigh.wav", 1.0, 4.0, true},
    {"resources/X-LightningBolt/Sounds/X_LB_StreamLow.wav", 1.0, 4.0, true},
};

// The order matters: the stream test expects entry 0 to cross zero more than twice as often as
// entry 1.
const char* const kLightningStreams[] = {"resources/X-LightningBolt/Sounds/X_LB_StreamHigh.wav",
                                         "resources/X-LightningBolt/Sounds/X_LB_StreamLow.wav"};

const char* const kMusic[] = {"music/menu_theme.ogg", "music/ride_theme.ogg", "music/shop_theme.ogg"};

struct TextureCase {
  const char* path;
  int width, height;
  // tilesAcross compares the last column with the first, tilesDown the last row with the first.
  bool tilesAcross, tilesDown;
};

// Sizes here must also be powers of two, which the size test checks apart from the table. Paths
// containing X-LightningBolt are skipped by the opacity test.
const TextureCase kTextures[] = {
    {"textures/asphalt.png", 512, 512, true, true},
    {"textures/dirt.png", 512, 512, true, true},
    {"textures/grass.png", 512, 512, true, true},
    {"textures/wood.png", 512, 512, true, true},
    {"textures/metal.png", 256, 256, true, true},
    {"textures/checker.png", 256, 256, false, false},  // sharp by design; see its own test
    {"textures/sky.png", 512, 512, true, false},
    {"textures/tyre.png", 256, 256, true, true},
    {"textures/bike_paint.png", 256, 256, true, true},
    {"textures/crowd.png", 512, 256, true, false},
    {"textures/menu_backdrop.png", 1024, 512, false, false},
    {"resources/X-LightningBolt/Textures/X_LB_Segment.png", 512, 256, true, false},
    {"resources/X-LightningBolt/Textures/X_LB_SegmentFade.png", 512, 256, true, false},
    {"resources/X-LightningBolt/Textures/X_LB_SegmentThin.png", 512, 256, true, false},
    {"resources/X-LightningBolt/Textures/X_LB_SegmentDark.png", 512, 256, true, false},
    {"resources/X-LightningBolt/Textures/X_LB_Branch.png", 256, 64, true, false},
};

// Strips that must have a strong pixel in each column. X_LB_SegmentFade is left out and is
// compared by its total alpha instead.
const char* const kSolidBolts[] = {"resources/X-LightningBolt/Textures/X_LB_Segment.png",
                                   "resources/X-LightningBolt/Textures/X_LB_SegmentThin.png",
                                   "resources/X-LightningBolt/Textures/X_LB_SegmentDark.png",
                                   "resources/X-LightningBolt/Textures/X_LB_Branch.png"};

struct SpriteCase {
  const char* path;
  int width, height;
};

// Unlike the textures, sprites may have sizes that are not powers of two, such as the 240 by 304
// shop cards.
const SpriteCase kSprites[] = {
    {"sprites/panel.png", 256, 256},          {"sprites/button.png", 256, 128},
    {"sprites/button_pressed.png", 256, 128}, {"sprites/coin_icon.png", 128, 128},
    {"sprites/diamond_icon.png", 128, 128},   {"sprites/lock.png", 128, 128},
    {"sprites/star.png", 128, 128},           {"sprites/pause.png", 128, 128},
    {"sprites/play.png", 128, 128},           {"sprites/home.png", 128, 128},
    {"sprites/restart.png", 128, 128},        {"sprites/next.png", 128, 128},
    {"sprites/arrow_left.png", 128, 128},     {"sprites/arrow_right.png", 128, 128},
    {"sprites/throttle.png", 256, 256},       {"sprites/brake.png", 256, 256},
    {"sprites/lean_back.png", 256, 256},      {"sprites/lean_forward.png", 256, 256},
    {"sprites/checkpoint_off.png", 128, 128}, {"sprites/checkpoint_on.png", 128, 128},
    {"sprites/avatar_0.png", 256, 256},       {"sprites/avatar_1.png", 256, 256},
    {"sprites/avatar_2.png", 256, 256},       {"sprites/avatar_3.png", 256, 256},
    {"sprites/avatar_4.png", 256, 256},       {"sprites/bike_icon_0.png", 256, 128},
    {"sprites/bike_icon_1.png", 256, 128},    {"sprites/bike_icon_2.png", 256, 128},
    {"sprites/level_button.png", 256, 256},   {"sprites/progress_bar.png", 512, 64},
    {"sprites/tutorial_1.png", 256, 256},     {"sprites/tutorial_2.png", 256, 256},
    {"sprites/tutorial_3.png", 256, 256},     {"sprites/tutorial_4.png", 256, 256},
    {"sprites/logo.png", 1024, 512},
    {"sprites/icon_settings.png", 128, 128},  {"sprites/icon_gift.png", 128, 128},
    {"sprites/icon_trophy.png", 128, 128},    {"sprites/icon_cart.png", 128, 128},
    {"sprites/icon_profile.png", 128, 128},   {"sprites/icon_close.png", 128, 128},
    {"sprites/icon_plus.png", 128, 128},      {"sprites/icon_minus.png", 128, 128},
    {"sprites/icon_calendar.png", 128, 128},  {"sprites/icon_sound.png", 128, 128},
    {"sprites/icon_power.png", 128, 128},     {"sprites/icon_privacy.png", 128, 128},
    {"sprites/icon_more_apps.png", 128, 128}, {"sprites/icon_outfit.png", 128, 128},
    {"sprites/icon_video.png", 128, 128},     {"sprites/icon_share.png", 128, 128},
    {"sprites/button_green.png", 256, 128},   {"sprites/button_green_pressed.png", 256, 128},
    {"sprites/button_blue.png", 256, 128},    {"sprites/button_blue_pressed.png", 256, 128},
    {"sprites/card.png", 128, 128},           {"sprites/ribbon.png", 512, 128},
    {"sprites/glow.png", 256, 256},
    // The rider outfit shop.
    {"sprites/shop/glove_0.png", 256, 256},      {"sprites/shop/glove_1.png", 256, 256},
    {"sprites/shop/glove_2.png", 256, 256},      {"sprites/shop/helmet_0.png", 256, 256},
    {"sprites/shop/helmet_1.png", 256, 256},     {"sprites/shop/helmet_2.png", 256, 256},
    {"sprites/shop/jacket_0.png", 256, 256},     {"sprites/shop/jacket_1.png", 256, 256},
    {"sprites/shop/jacket_2.png", 256, 256},     {"sprites/shop/pants_0.png", 256, 256},
    {"sprites/shop/pants_1.png", 256, 256},      {"sprites/shop/pants_2.png", 256, 256},
    {"sprites/shop/boots_0.png", 256, 256},      {"sprites/shop/boots_1.png", 256, 256},
    {"sprites/shop/boots_2.png", 256, 256},      {"sprites/shop/dress_0.png", 256, 256},
    {"sprites/shop/dress_1.png", 256, 256},      {"sprites/shop/dress_2.png", 256, 256},
    {"sprites/shop/dress_3.png", 256, 256},      {"sprites/shop/card.png", 240, 304},
    {"sprites/shop/card_tier1.png", 240, 304},   {"sprites/shop/card_tier2.png", 240, 304},
    {"sprites/shop/card_tier3.png", 240, 304},   {"sprites/shop/card_owned.png", 240, 304},
    {"sprites/shop/label_tier1.png", 256, 64},   {"sprites/shop/label_tier2.png", 256, 64},
    {"sprites/shop/label_tier3.png", 256, 64},   {"sprites/shop/placeholder.png", 256, 256},
    {"sprites/shop/tab.png", 200, 160},          {"sprites/shop/tab_open.png", 200, 160},
    {"sprites/shop/inspect.png", 128, 128},      {"sprites/shop/back.png", 128, 128},
};

// ---------------------------------------------------------------- running the generator

// Runs the generator with `args` (no shell involved) and returns its exit code.
int runGenerator(const std::vector<std::string>& args, bool quiet = false) {
  std::vector<std::string> argvStrings = {TF_ASSETGEN_EXE};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken only once argvStrings is complete. Adding a string later could move the
  // others and leave these pointers dangling.
  for (std::string& s : argvStrings) argv.push_back(s.data());
  // posix_spawn finds the end of the argument list by this null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The redirection is carried out in the child, so the test's own output is untouched.
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  // posix_spawn takes argv[0] as a path and does not search PATH. It returns an error number
  // directly, with zero for success.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  // The actions are finished with once the spawn returns, and freeing them before the check covers
  // the failure path too.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit code and gives -1. Real exit codes run from 0 to 255, so
  // a crash cannot pass for an expected 1 or 2.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// mkdtemp creates the folder and overwrites the six X characters in place, so the string holds the
// real path afterwards. An empty path means failure, and callers assert against it. The caller
// removes the folder.
fs::path makeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tf_assetgen_test_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// A file that cannot be opened reads as empty, so two missing files would compare equal; the
// comparison of runs checks for emptiness as well.
std::vector<uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---------------------------------------------------------------- decoding

struct Audio {
  // The format is libsndfile's combined value, container and encoding joined with a bitwise or.
  int format = 0, channels = 0, sampleRate = 0;
  std::vector<float> samples;  // interleaved
  // A frame is one sample for each channel: 88200 stereo samples are 44100 frames. A default Audio
  // has no channels and gives 0 instead of dividing by zero.
  size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
  double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
  float at(size_t frame, int channel) const { return samples[frame * size_t(channels) + size_t(channel)]; }
};

std::optional<Audio> decodeAudio(const fs::path& file) {
  // libsndfile expects the format field to be zero when it opens an ordinary file for reading,
  // hence the empty braces.
  SF_INFO info{};
  SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
  if (!handle) return std::nullopt;
  Audio audio{info.format, info.channels, info.samplerate, std::vector<float>(size_t(info.frames * info.channels))};
  // This call counts frames, not samples, and scales 16-bit values to the range -1 to 1, so 16384
  // becomes 0.5. The thresholds in the tests are on that scale.
  const sf_count_t read = sf_readf_float(handle, audio.samples.data(), info.frames);
  sf_close(handle);
  // A short read counts as a failed decode; otherwise the unread tail would stay as zeros and be
  // measured as silence.
  if (read != info.frames) return std::nullopt;
  return audio;
}

float peak(const Audio& audio) {
  float p = 0.0f;
  for (float s : audio.samples) p = std::max(p, std::fabs(s));
  return p;
}

// The root of the mean square: 0.3 and -0.4 give the root of 0.125, about 0.354. No samples give
// 0.
double rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// Picks one channel out of the interleaved samples: channel 1 of L0 R0 L1 R1 is R0 R1.
std::vector<float> channel(const Audio& audio, int c) {
  std::vector<float> out(audio.frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = audio.at(i, c);
  return out;
}

// The jump from the last sample back to the first, against the steps inside
// the sound: a seamless loop's wrap is no bigger than its ordinary steps.
void expectSeamless(const Audio& audio) {
  // Each channel is judged against its own steps, so a busy channel cannot hide a jump in a quiet
  // one.
  for (int c = 0; c < audio.channels; ++c) {
    const std::vector<float> s = channel(audio, c);
    std::vector<float> steps;
    // At least two frames are needed, or steps stays empty and the index below has nothing to
    // point at. Callers check the frame count first.
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The step at the 99.9th percentile, not the largest, so a few clicks inside the sound do not
    // raise the limit. With 44100 samples there are 44099 steps and the index is 44053, leaving 45
    // steps ranked above it.
    const float usual = steps[size_t(double(steps.size() - 1) * 0.999)];
    EXPECT_LE(std::fabs(s.front() - s.back()), usual) << "channel " << c;
  }
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Rows are stored top to bottom with four bytes a pixel. In a picture 256 wide, pixel (2, 1)
  // starts at byte (256 + 2) * 4 = 1032.
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
  uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
};

std::optional<Picture> decodePicture(const fs::path& file) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file stores; a picture without alpha gets 255 there.
  // The channels variable receives the file's own count and is not used further.
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  // The bytes are copied into the vector because the decoder's buffer has to be given back with
  // stbi_image_free.
  Picture picture{w, h, std::vector<uint8_t>(pixels, pixels + size_t(w) * size_t(h) * 4)};
  stbi_image_free(pixels);
  return picture;
}

// Mean absolute difference (0-255) between two columns, or two rows.
double columnDifference(const Picture& p, int a, int b) {
  // Alpha is averaged in with the colours, so a difference of 8 in one channel alone, all the way
  // down, comes out as 2.
  double sum = 0.0;
  for (int y = 0; y < p.height; ++y)
    for (int c = 0; c < 4; ++c) sum += std::abs(int(p.at(a, y)[c]) - int(p.at(b, y)[c]));
  return sum / (p.height * 4.0);
}

double rowDifference(const Picture& p, int a, int b) {
  double sum = 0.0;
  for (int x = 0; x < p.width; ++x)
    for (int c = 0; c < 4; ++c) sum += std::abs(int(p.at(x, a)[c]) - int(p.at(x, b)[c]));
  return sum / (p.width * 4.0);
}

double pictureDifference(const Picture& a, const Picture& b) {
  // Unequal amounts of pixel data count as the largest possible difference, which also keeps the
  // loop below within both vectors.
  if (a.rgba.size() != b.rgba.size()) return 255.0;
  double sum = 0.0;
  for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / double(a.rgba.size());
}

// A power of two has a single bit set, and subtracting one clears it and sets those below: 8 & 7
// is 0, while 12 & 11 is 8. Zero would pass the bit test, so it is excluded first.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// ---------------------------------------------------------------- the fixture

std::set<std::string> expectedFiles() {
  // Being a set of relative paths, this compares directly with what listing() returns, whatever
  // order the folder is walked in.
  std::set<std::string> expected;
  for (const SoundCase& c : kSounds) expected.insert(c.path);
  for (const char* path : kMusic) expected.insert(path);
  for (const TextureCase& c : kTextures) expected.insert(c.path);
  for (const SpriteCase& c : kSprites) expected.insert(c.path);
  return expected;
}

std::set<std::string> listing(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

// The build has already run the generator into the content folder the game
// loads from; most tests read that. The tests of the runs themselves make
// their own fresh runs to compare with it.
class AssetgenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so an ungenerated folder gives
    // this message instead of a decode failure for each file.
    ASSERT_TRUE(fs::exists(content_ / "sounds/button.wav")) << "the build did not generate into " << content_;
  }

  static fs::path file(const char* relative) { return content_ / relative; }
  static Audio audio(const char* relative) {
    std::optional<Audio> decoded = decodeAudio(file(relative));
    // ASSERT macros cannot be used in a function that returns a value, so a failed decode is
    // recorded here and the test carries on with an empty Audio. Tests that index samples need
    // their own check of the frame count.
    EXPECT_TRUE(decoded) << relative << " does not decode";
    return decoded.value_or(Audio{});
  }
  static Picture picture(const char* relative) {
    std::optional<Picture> decoded = decodePicture(file(relative));
    EXPECT_TRUE(decoded) << relative << " does not decode";
    // A picture that does not decode becomes 0 by 0, so a size assertion in the test then stops it
    // before pixels are indexed.
    return decoded.value_or(Picture{});
  }

  // Static so that the static helpers above can use it without a fixture object.
  inline static const fs::path content_ = TF_CONTENT_DIR;
};

// ---------------------------------------------------------------- sounds

TEST_F(AssetgenTest, EverySoundIsAudibleMonoPcmOfItsLength) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.path);
    const Audio a = audio(c.path);
    EXPECT_EQ(a.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // With one channel, samples and frames are the same count, which is why the tests of single
    // sounds index samples directly.
    EXPECT_EQ(a.channels, 1);
    EXPECT_EQ(a.sampleRate, 44100);
    EXPECT_GE(a.seconds(), c.minSeconds);
    EXPECT_LE(a.seconds(), c.maxSeconds);
    EXPECT_GE(peak(a), 0.3f) << "too quiet to hear over the music";
    // The frame check comes first because back() on an empty vector is undefined.
    if (!c.loop && a.frames() > 0) {
      // One-shots fade out: they must not stop on a click.
      EXPECT_LT(std::fabs(a.samples.back()), 0.02f);
    }
  }
}

TEST_F(AssetgenTest, MusicIsStereoVorbisOfAtLeastThirtySecondsThatLoops) {
  for (const char* path : kMusic) {
    SCOPED_TRACE(path);
    const Audio a = audio(path);
    // Compared as a whole, so the container and the encoding must both match.
    EXPECT_EQ(a.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    EXPECT_EQ(a.channels, 2);
    EXPECT_GE(a.seconds(), 30.0);
    EXPECT_LE(a.seconds(), 120.0);
    // Music all the way through: no stretch of a second that falls silent.
    const std::vector<float> left = channel(a, 0);
    const size_t second = size_t(a.sampleRate);
    for (size_t at = 0; at + second <= left.size(); at += second)
      EXPECT_GT(rms(std::vector<float>(left.begin() + long(at), left.begin() + long(at + second))), 0.02)
          << "at " << at / second << " s";
    // The silence check above listens to the left channel; the seam check covers both.
    if (a.frames() > 2) expectSeamless(a);
  }
}

TEST_F(AssetgenTest, TheUpdraftsWindLoopsSeamlessly) {
  const Audio a = audio("sounds/wind_loop.wav");
  // Fatal, so a failed decode does not reach expectSeamless with no samples.
  ASSERT_GT(a.frames(), size_t(44100));
  expectSeamless(a);
}

TEST_F(AssetgenTest, EngineLoopIsALowHarmonicRichToneThatLoops) {
  const Audio a = audio("sounds/engine_loop.wav");
  // The pitch search below reads the first quarter second, samples 0 to 11024, so the sound must
  // be longer than that.
  ASSERT_GT(a.frames(), size_t(44100 / 4));
  expectSeamless(a);
  // A fixed limit beside the relative one: a harsh tone has large ordinary steps, which could let
  // a big jump through expectSeamless.
  EXPECT_LT(std::fabs(a.samples.front() - a.samples.back()), 0.05f);

  // The idle's pitch: the strongest repetition between 20 and 200 Hz.
  const std::vector<float>& s = a.samples;
  size_t bestLag = 0;
  double best = -1.0;
  // Autocorrelation: the sound is multiplied by itself shifted by lag, and the sum peaks when the
  // shift is a whole period. The lags run from 220 to 2205 samples. Longer lags add up fewer
  // products, 8820 against 10805 at the two ends, which favours one period over its multiples.
  for (size_t lag = 44100 / 200; lag <= 44100 / 20; ++lag) {
    double sum = 0.0;
    for (size_t i = 0; i + lag < 44100 / 4; ++i) sum += double(s[i]) * s[i + lag];
    if (sum > best) best = sum, bestLag = lag;
  }
  // The lag is the period in samples: 441 means 100 Hz. To stay within 120 Hz it must be at least
  // 368.
  const double fundamental = 44100.0 / double(bestLag);
  EXPECT_LE(fundamental, 120.0) << "an idle should be low";
  // Rich in harmonics: most of its energy lies above the fundamental.
  double c = 0.0, d = 0.0, total = 0.0;
  // Correlates the sound with a cosine and a sine at the fundamental. Both are needed because the
  // phase is unknown; the sum of their squares does not depend on it.
  for (size_t i = 0; i < s.size(); ++i) {
    const double phase = 2.0 * M_PI * fundamental * double(i) / 44100.0;
    c += s[i] * std::cos(phase);
    d += s[i] * std::sin(phase);
    total += double(s[i]) * s[i];
  }
  // Scaled so that a pure sine at the fundamental gives about 1. A fundamental of amplitude 1 with
  // one harmonic of amplitude 2 gives about 1 / (1 + 4) = 0.2.
  const double fundamentalShare = 2.0 * (c * c + d * d) / (double(s.size()) * total);
  EXPECT_LT(fundamentalShare, 0.5);
}

// A continuous strike loops both streams and cross-fades them: neither may click at
// its seam, and the high one must sound higher than the low one.
TEST_F(AssetgenTest, LightningStreamsLoopWithoutAClickHighAboveLow) {
  double crossings[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kLightningStreams[i]);
    const Audio a = audio(kLightningStreams[i]);
    ASSERT_GT(a.frames(), size_t(44100));
    expectSeamless(a);
    // Counts sign changes as a cheap measure of pitch; a pure 440 Hz tone has about 880 a second.
    // A sample of exactly zero counts as positive.
    for (size_t k = 1; k < a.samples.size(); ++k) crossings[i] += (a.samples[k - 1] < 0.0f) != (a.samples[k] < 0.0f);
    // Dividing by the length lets loops of different durations be compared.
    crossings[i] /= a.seconds();
    // Sound all the way round: no quarter of the loop falls silent.
    const size_t quarter = a.samples.size() / 4;
    // The division rounds down, so up to three samples at the end go unmeasured: 88203 samples
    // make four quarters of 22050 and leave 3.
    for (size_t at = 0; at + quarter <= a.samples.size(); at += quarter)
      EXPECT_GT(rms(std::vector<float>(a.samples.begin() + long(at), a.samples.begin() + long(at + quarter))), 0.05);
  }
  EXPECT_GT(crossings[0], crossings[1] * 2) << "crossings per second, high against low";
}

TEST_F(AssetgenTest, CountdownBeepsThreeTimesASecondApartThenGoesHigher) {
  const Audio a = audio("sounds/countdown.wav");
  // Bursts: runs of 10 ms windows louder than a tenth of the loudest.
  const size_t window = 441;
  std::vector<double> levels;
  for (size_t at = 0; at + window <= a.samples.size(); at += window)
    levels.push_back(rms(std::vector<float>(a.samples.begin() + long(at), a.samples.begin() + long(at + window))));
  const double loudest = *std::max_element(levels.begin(), levels.end());
  struct Burst {
    // Window indices, with end one past the last loud window.
    size_t start, end;
  };
  std::vector<Burst> bursts;
  for (size_t i = 0; i < levels.size(); ++i) {
    // The threshold follows the loudest window, so the count of beeps does not depend on the
    // overall volume.
    const bool loud = levels[i] > loudest * 0.1;
    // A loud window extends the last burst only if it directly follows it. Loud windows 0, 1, 2
    // and 100 give the bursts 0 to 3 and 100 to 101, ends excluded.
    if (loud && (bursts.empty() || bursts.back().end != i))
      bursts.push_back({i, i + 1});
    else if (loud)
      bursts.back().end = i + 1;
  }
  // Fatal because the checks below index bursts 0 to 3.
  ASSERT_EQ(bursts.size(), 4u);
  for (size_t b = 1; b < 4; ++b)
    EXPECT_NEAR(double(bursts[b].start - bursts[b - 1].start) * 0.01, 1.0, 0.05) << "burst " << b;
  // Pitch by zero crossings per second inside each burst.
  auto crossingsPerSecond = [&](const Burst& burst) {
    size_t crossings = 0;
    // Starts one sample in, so the pair compared at i - 1 and i lies inside the burst.
    for (size_t i = burst.start * window + 1; i < burst.end * window; ++i)
      crossings += (a.samples[i - 1] < 0.0f) != (a.samples[i] < 0.0f);
    // A rate, not a count, since the last burst is expected to be longer than the first.
    return double(crossings) / (double(burst.end - burst.start) * 0.01);
  };
  const double beep = crossingsPerSecond(bursts[0]);
  for (size_t b = 1; b < 3; ++b) EXPECT_NEAR(crossingsPerSecond(bursts[b]), beep, beep * 0.05);
  EXPECT_GT(crossingsPerSecond(bursts[3]), beep * 1.5) << "the go should be clearly higher";
  EXPECT_GT(bursts[3].end - bursts[3].start, bursts[0].end - bursts[0].start) << "and held longer";
}

// ---------------------------------------------------------------- pictures

TEST_F(AssetgenTest, EveryTextureHasItsSizeAndTilesWhereItRepeats) {
  for (const TextureCase& c : kTextures) {
    SCOPED_TRACE(c.path);
    const Picture p = picture(c.path);
    // A wrong size ends the whole test, not just this row, so later textures are not checked until
    // it is put right.
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    EXPECT_TRUE(isPowerOfTwo(p.width) && isPowerOfTwo(p.height));
    // Across a tiling edge the picture changes no more than between
    // neighbouring pixels inside it: no visible seam when repeated.
    if (c.tilesAcross) {
      double inside = 0.0;
      for (int x = 1; x < p.width; ++x) inside += columnDifference(p, x - 1, x);
      inside /= p.width - 1;
      // The seam may differ by twice the average step between neighbouring columns, plus one. An
      // average of 3 allows 7; the extra one leaves room in nearly flat pictures, where the
      // average is close to zero.
      EXPECT_LE(columnDifference(p, p.width - 1, 0), 2.0 * inside + 1.0);
    }
    if (c.tilesDown) {
      double inside = 0.0;
      for (int y = 1; y < p.height; ++y) inside += rowDifference(p, y - 1, y);
      inside /= p.height - 1;
      EXPECT_LE(rowDifference(p, p.height - 1, 0), 2.0 * inside + 1.0);
    }
  }
}

TEST_F(AssetgenTest, CheckerSquaresAlternateAcrossEveryEdgeAndTheSeam) {
  const Picture p = picture("textures/checker.png");
  ASSERT_EQ(p.width, 256);
  // Eight squares of 32 pixels make up the asserted width of 256.
  constexpr int kSquares = 8, kSide = 32;
  auto light = [&](int col, int row) {
    // Samples the centre of a square, away from its edges: column 3 is read at x = 3 * 32 + 16 =
    // 112. The remainder turns column 8 into column 0, which is how the seam gets tested.
    const uint8_t* px = p.at(((col % kSquares) * kSide) + kSide / 2, ((row % kSquares) * kSide) + kSide / 2);
    return px[0] > 128;
  };
  for (int row = 0; row < kSquares; ++row) {
    for (int col = 0; col < kSquares; ++col) {
      // The neighbour right and below, wrapping round: the seam too.
      EXPECT_NE(light(col, row), light(col + 1, row)) << col << ", " << row;
      EXPECT_NE(light(col, row), light(col, row + 1)) << col << ", " << row;
    }
  }
}

TEST_F(AssetgenTest, SurfacesAreOpaque) {
  for (const TextureCase& c : kTextures) {
    // The lightning strips are meant to be partly transparent; their own test requires clear
    // edges.
    if (std::string(c.path).find("X-LightningBolt") != std::string::npos) continue;
    SCOPED_TRACE(c.path);
    const Picture p = picture(c.path);
    // Alpha is the fourth byte of each pixel. The fatal check stops at the first bad pixel instead
    // of reporting each one.
    for (size_t i = 3; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 255);
  }
}

TEST_F(AssetgenTest, LightningStripsRunUnbrokenAndClearBeforeTheirLongEdges) {
  for (const char* path : kSolidBolts) {
    SCOPED_TRACE(path);
    const Picture p = picture(path);
    ASSERT_GT(p.height, 2);
    for (int x = 0; x < p.width; ++x) {
      // Alpha must be exactly zero on the top and bottom rows, not merely faint.
      EXPECT_EQ(p.alpha(x, 0), 0);
      EXPECT_EQ(p.alpha(x, p.height - 1), 0);
      int strongest = 0;
      // The bolt may wander up and down, so each column is searched from top to bottom for its
      // strongest pixel.
      for (int y = 0; y < p.height; ++y) strongest = std::max<int>(strongest, p.alpha(x, y));
      ASSERT_GT(strongest, 128) << "the bolt breaks at column " << x;
    }
  }
}

TEST_F(AssetgenTest, FadingLightningStripIsFainterThanTheNormalOne) {
  // Plain sums can be compared because the texture table gives both strips the same size.
  auto totalAlpha = [](const Picture& p) {
    double sum = 0.0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) sum += p.rgba[i];
    return sum;
  };
  const double normal = totalAlpha(picture("resources/X-LightningBolt/Textures/X_LB_Segment.png"));
  const double fading = totalAlpha(picture("resources/X-LightningBolt/Textures/X_LB_SegmentFade.png"));
  // An empty picture sums to zero, so without this line a missing strip would pass as a very faint
  // one.
  EXPECT_GT(fading, 0.0);
  EXPECT_LT(fading, normal * 0.8);
}

TEST_F(AssetgenTest, EverySpriteHasItsSizeTransparentCornersAndVisibleArt) {
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.path);
    const Picture p = picture(c.path);
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    EXPECT_EQ(p.alpha(0, 0), 0);
    EXPECT_EQ(p.alpha(p.width - 1, 0), 0);
    EXPECT_EQ(p.alpha(0, p.height - 1), 0);
    EXPECT_EQ(p.alpha(p.width - 1, p.height - 1), 0);
    size_t solid = 0;
    // Alpha of 250 or more counts as solid, so soft shadows and glows do not pass for drawn art.
    // The comparison adds 0 or 1.
    for (size_t i = 3; i < p.rgba.size(); i += 4) solid += p.rgba[i] >= 250;
    // More than 3 percent must be solid: at least 492 of the 16384 pixels in a 128 by 128 sprite.
    EXPECT_GT(double(solid) / double(p.rgba.size() / 4), 0.03) << "hardly anything drawn";
  }
}

TEST_F(AssetgenTest, FramesStretchWithoutDistortingTheirMiddle) {
  // 9-slicing repeats the middle rows and columns; they must all be alike.
  struct Stretch {
    const char* path;
    bool across, down;
  };
  // Both flags are set for frames that stretch both ways; the others are held to matching columns
  // only.
  const Stretch kStretches[] = {{"sprites/panel.png", true, true},
                                {"sprites/progress_bar.png", true, false},
                                {"sprites/button.png", true, false},
                                {"sprites/button_pressed.png", true, false},
                                {"sprites/button_green.png", true, false},
                                {"sprites/button_blue.png", true, false},
                                {"sprites/card.png", true, true}};
  for (const Stretch& s : kStretches) {
    SCOPED_TRACE(s.path);
    const Picture p = picture(s.path);
    const int midX = p.width / 2, midY = p.height / 2;
    if (s.across) {
      // Covers about the middle two fifths: in a 256-pixel panel the centre is 128 and 256 / 5 is
      // 51, so columns 77 to 179 are compared.
      for (int x = midX - p.width / 5; x <= midX + p.width / 5; ++x) {
        // The mean is built from whole-number differences, so it is exactly zero only when each
        // byte of the two columns matches.
        ASSERT_EQ(columnDifference(p, x, midX), 0.0) << "column " << x;
      }
    }
    if (s.down) {
      for (int y = midY - p.height / 5; y <= midY + p.height / 5; ++y) {
        ASSERT_EQ(rowDifference(p, y, midY), 0.0) << "row " << y;
      }
    }
  }
}

TEST_F(AssetgenTest, VariantsAreTellApart) {
  // Keep pictures of one size within a group. Mixed sizes give 255 from pictureDifference, and the
  // comparison would pass without looking at the art.
  const std::vector<std::vector<const char*>> kGroups = {
      {"sprites/avatar_0.png", "sprites/avatar_1.png", "sprites/avatar_2.png", "sprites/avatar_3.png",
       "sprites/avatar_4.png"},
      {"sprites/bike_icon_0.png", "sprites/bike_icon_1.png", "sprites/bike_icon_2.png"},
      {"sprites/tutorial_1.png", "sprites/tutorial_2.png", "sprites/tutorial_3.png", "sprites/tutorial_4.png"},
      {"sprites/button.png", "sprites/button_pressed.png"},
      {"sprites/checkpoint_off.png", "sprites/checkpoint_on.png"},
      {"sprites/arrow_left.png", "sprites/arrow_right.png"},
      {"sprites/lean_back.png", "sprites/lean_forward.png"},
      {"sprites/throttle.png", "sprites/brake.png"},
      {"sprites/shop/glove_0.png", "sprites/shop/glove_1.png", "sprites/shop/glove_2.png"},
      {"sprites/shop/helmet_0.png", "sprites/shop/helmet_1.png", "sprites/shop/helmet_2.png"},
      {"sprites/shop/jacket_0.png", "sprites/shop/jacket_1.png", "sprites/shop/jacket_2.png"},
      {"sprites/shop/pants_0.png", "sprites/shop/pants_1.png", "sprites/shop/pants_2.png"},
      {"sprites/shop/boots_0.png", "sprites/shop/boots_1.png", "sprites/shop/boots_2.png"},
      {"sprites/shop/dress_0.png", "sprites/shop/dress_1.png", "sprites/shop/dress_2.png", "sprites/shop/dress_3.png"},
      {"sprites/shop/card.png", "sprites/shop/card_tier1.png", "sprites/shop/card_tier2.png",
       "sprites/shop/card_tier3.png", "sprites/shop/card_owned.png"},
      {"sprites/shop/label_tier1.png", "sprites/shop/label_tier2.png", "sprites/shop/label_tier3.png"},
      {"sprites/shop/tab.png", "sprites/shop/tab_open.png"},
  };
  for (const auto& group : kGroups) {
    for (size_t i = 0; i < group.size(); ++i) {
      // Starting after i takes each pair once and skips comparing a file with itself; five avatars
      // make ten pairs.
      for (size_t j = i + 1; j < group.size(); ++j) {
        SCOPED_TRACE(std::string(group[i]) + " vs " + group[j]);
        // The mean covers the whole picture, transparent background included. A change of 60 in
        // all four channels over 5 percent of the pixels averages 3.0 and just falls short.
        EXPECT_GT(pictureDifference(picture(group[i]), picture(group[j])), 3.0);
      }
    }
  }
  const std::vector<std::vector<const char*>> kSoundGroups = {
      {"sounds/thunder_1.wav", "sounds/thunder_2.wav", "sounds/thunder_3.wav"},
      {"resources/X-LightningBolt/Sounds/X_LB_Flicker1.wav", "resources/X-LightningBolt/Sounds/X_LB_Flicker2.wav",
       "resources/X-LightningBolt/Sounds/X_LB_Flicker3.wav"},
  };
  for (const auto& group : kSoundGroups) {
    for (size_t i = 0; i < group.size(); ++i) {
      for (size_t j = i + 1; j < group.size(); ++j) {
        SCOPED_TRACE(std::string(group[i]) + " vs " + group[j]);
        const Audio a = audio(group[i]), b = audio(group[j]);
        // The sounds may differ in length, so only the stretch they share is compared.
        std::vector<float> difference(std::min(a.samples.size(), b.samples.size()));
        // Subtracting sample by sample leaves silence for identical sounds, so the level of what
        // remains measures how different they are.
        for (size_t k = 0; k < difference.size(); ++k) difference[k] = a.samples[k] - b.samples[k];
        EXPECT_GT(rms(difference), 0.02);
      }
    }
  }
}

// ---------------------------------------------------------------- the runs themselves

TEST_F(AssetgenTest, AnotherRunWritesExactlyTheExpectedFilesWithIdenticalBytes) {
  const fs::path fresh = makeTempFolder();
  ASSERT_FALSE(fresh.empty());
  // Fatal, since comparing files after a failed run would only bury the real cause.
  ASSERT_EQ(runGenerator({fresh.string()}, true), 0);
  const std::set<std::string> expected = expectedFiles();
  // Comparing whole sets catches files that are missing as well as files nobody asked for.
  EXPECT_EQ(listing(fresh), expected) << "missing, extra or half-written files";
  for (const std::string& path : expected) {
    SCOPED_TRACE(path);
    const std::vector<uint8_t> made = readBytes(fresh / path);
    EXPECT_FALSE(made.empty());
    // The comparison is done inside EXPECT_TRUE because EXPECT_EQ would print the contents of both
    // vectors on a mismatch.
    EXPECT_TRUE(made == readBytes(content_ / path)) << "differs from the build's run";
  }
  fs::remove_all(fresh);
}

TEST_F(AssetgenTest, RerunRepairsADamagedFile) {
  const fs::path folder = makeTempFolder();
  ASSERT_FALSE(folder.empty());
  for (const std::string& path : expectedFiles()) {
    // copy_file does not create folders, so the parent has to exist first. Creating it again for
    // the next file in the same folder does no harm.
    fs::create_directories((folder / path).parent_path());
    fs::copy_file(content_ / path, folder / path);
  }
  { std::ofstream(folder / "sounds/coin.wav", std::ios::binary | std::ios::trunc) << "not a sound"; }
  // The stream above was a temporary and is closed by now, so the damaged bytes are in the file
  // before the generator starts.
  ASSERT_EQ(runGenerator({folder.string()}, true), 0);
  EXPECT_TRUE(readBytes(folder / "sounds/coin.wav") == readBytes(content_ / "sounds/coin.wav"));
  fs::remove_all(folder);
}

TEST(AssetgenCommandLine, RefusesBadUsageWithExitCodeTwo) {
  // In order: no output folder, one argument too many, an unknown option, and an empty path.
  const std::vector<std::vector<std::string>> kBadUsages = {{}, {"one", "two"}, {"--frobnicate"}, {""}};
  for (const auto& args : kBadUsages) {
    // front() on an empty vector is undefined, so the case without arguments gets a label of its
    // own.
    SCOPED_TRACE(args.empty() ? "(no arguments)" : args.front());
    // Code 2 stands for a refused command line; the next test expects 1 when the command line is
    // fine but the output cannot be written.
    EXPECT_EQ(runGenerator(args, true), 2);
    // The relative path is looked up in the working directory, which the spawned generator
    // inherits, so this is where a run given "one" would have written.
    EXPECT_FALSE(fs::exists("one")) << "a refused command line must not write";
  }
}

TEST(AssetgenCommandLine, AnOutputThatIsAFileFailsAndIsLeftAlone) {
  const fs::path folder = makeTempFolder();
  ASSERT_FALSE(folder.empty());
  // The name is used for a regular file, so the generator is handed an output path that exists but
  // cannot serve as a folder.
  const fs::path notAFolder = folder / "content";
  { std::ofstream(notAFolder) << "precious"; }
  EXPECT_EQ(runGenerator({notAFolder.string()}, true), 1);
  std::ifstream in(notAFolder);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "precious");
  fs::remove_all(folder);
}

}  // namespace
