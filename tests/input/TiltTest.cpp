// The tilt a rider steers by: level where the phone was held, a dead zone, a sensitivity.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace tf {
namespace {

struct TiltCase {
  const char* name;
  float level, reading, sensitivity;
  float steering;
};
// GoogleTest finds this through argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class SteeringTilt : public ::testing::TestWithParam<TiltCase> {};
// The expected steering is the offset from level, less a dead zone of 0.05, divided by 0.35 and
// multiplied by the sensitivity, with full steering at 1. A reading of 0.05 + 0.35 / 4 therefore
// gives 0.25 * 2 = 0.5 at sensitivity 2 and 0.25 * 0.5 = 0.125 at sensitivity 0.5.
INSTANTIATE_TEST_SUITE_P(
    Readings, SteeringTilt,
    ::testing::Values(TiltCase{"LevelIsNothing", 0, 0, 1, 0},
                      TiltCase{"ThreeDegreesOffIsNothing", 0, 0.05f, 1, 0},
                      TiltCase{"PastTheDeadZoneGrows", 0, 0.05f + 0.35f / 2, 1, 0.5f},
                      TiltCase{"BackIsNegative", 0, -(0.05f + 0.35f / 2), 1, -0.5f},
                      TiltCase{"FullAtTheEndOfTheRange", 0, 0.4f, 1, 1},
                      TiltCase{"NeverPastFull", 0, 0.9f, 1, 1},
                      TiltCase{"MeasuredFromWhereItWasHeld", 0.3f, 0.3f + 0.05f + 0.35f / 4, 1, 0.25f},
                      TiltCase{"HeldTippedAndLevelledIsNothing", 0.3f, 0.33f, 1, 0},
                      TiltCase{"DoubleSensitivityHalvesTheRange", 0, 0.05f + 0.35f / 4, 2, 0.5f},
                      TiltCase{"HalfSensitivityDoublesIt", 0, 0.05f + 0.35f / 4, 0.5f, 0.125f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SteeringTilt, FollowsTheReadingFromLevel) {
  const TiltCase& c = GetParam();
  Input in;
  in.setTilt(Vec3(c.level, 0, -1));
  // Recentring takes the tilt reported last as level, so the held position must be set before it
  // and the reading under test after it.
  in.recentreTilt();
  in.setTiltSensitivity(c.sensitivity);
  in.setTilt(Vec3(c.reading, 0, -1));
  EXPECT_NEAR(in.steeringTilt(), c.steering, 1e-5f);
}

TEST(SteeringTilt, SensitivityStaysInItsRange) {
  Input in;
  const std::pair<float, float> cases[] = {{1.5f, 1.5f}, {100, Input::kMaxTiltSensitivity},
                                           {0, Input::kMinTiltSensitivity}, {-3, Input::kMinTiltSensitivity}};
  for (auto [set, kept] : cases) {
    in.setTiltSensitivity(set);
    EXPECT_FLOAT_EQ(in.tiltSensitivity(), kept) << set;
  }
  // NaN compares false with both ends of a range, so it needs its own expectation: the sensitivity
  // becomes 1 rather than either limit.
  in.setTiltSensitivity(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(in.tiltSensitivity(), 1);
}

TEST(SteeringTilt, NoSensorUntilOneReports) {
  Input in;
  EXPECT_FALSE(in.tiltSensor());
  in.setTiltSensor(true);
  EXPECT_TRUE(in.tiltSensor());
}

}  // namespace
}  // namespace tf
