/*
 * Checks how parseCommandLine turns arguments into a CommandLine or refuses them. The cases go
 * through one helper that puts a program name in front, so the lists hold only what follows it. A
 * good list must give a value, whose fields are then compared; a bad one must give an empty
 * optional and a message in the error string.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace tf {
namespace {

std::optional<CommandLine> parse(std::vector<const char*> args, std::string* error = nullptr) {
  // The list is taken by value, so the insert touches only this copy; parse({}) hands over an argc
  // of 1.
  args.insert(args.begin(), "torqueflip");
  return parseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  auto cl = parse({"--headless", "--content", "c", "--scene", "Level0", "--data-dir", "d", "--script", "s.json",
                   "--seconds", "12.5", "--fixed-dt", "0.02", "--seed", "9", "--screenshot", "x.png", "--log", "l",
                   "--width", "640", "--height", "360", "--quality", "2", "--frame-log"});
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->mode, RunMode::Headless);
  EXPECT_EQ(cl->scene, "Level0");
  EXPECT_DOUBLE_EQ(*cl->seconds, 12.5);
  EXPECT_FLOAT_EQ(cl->fixedDt, 0.02f);
  EXPECT_EQ(cl->seed, 9u);
  EXPECT_EQ(cl->width, 640);
  EXPECT_EQ(*cl->quality, 2);
  EXPECT_TRUE(cl->frameLog);
  EXPECT_FALSE(parse({})->frameLog);
  auto dump = parse({"store", "dump", "--data-dir", "d"});
  ASSERT_TRUE(dump);
  EXPECT_TRUE(dump->storeDump);
  EXPECT_EQ(parse({})->mode, RunMode::Windowed);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
  for (std::vector<const char*> bad :
       {std::vector<const char*>{"--seed", "x"}, {"--fixed-dt", "0"}, {"--width", "5"}, {"--quality", "3"},
        {"--scene"}, {"store", "wipe"}, {"--seconds", "nan"}}) {
    // A fresh string for each case: a message left by an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(parse(bad, &error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(CommandLineTest, FrameTimeIsBoundedBelowSoThatARunEnds) {
  // Below a millisecond a frame barely moves the clock: --seconds would never be reached.
  const std::pair<const char*, bool> cases[] = {
      {"1e-30", false}, {"1e-9", false}, {"0.0009", false}, {"0.001", true},
      {"0.0166667", true}, {"0.1", true}, {"0.1001", false}, {"-0.01", false},
  };
  for (const auto& [value, accepted] : cases) {
    std::string error;
    const auto cl = parse({"--headless", "--fixed-dt", value, "--seconds", "3600"}, &error);
    EXPECT_EQ(cl.has_value(), accepted) << value;
    if (!accepted) {
      // The message states the lower bound even for 0.1001, which is refused for being too large.
      EXPECT_NE(error.find("at least 0.001"), std::string::npos) << value << ": " << error;
    }
  }
}

}  // namespace
}  // namespace tf
