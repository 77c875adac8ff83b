// Level0 ridden with fixed inputs ends in exactly the recorded state, for every bike and rider.
// A change that alters the simulation (physics, a controller, a bike or rider template) fails
// here until its new values are recorded on purpose:
//   TF_RENEW_RIDE_HASHES=1 build/tests/levelplay/test_levelplay --gtest_filter='*Level0Ride*'
// writes them into Level0RideHashes.txt beside this file; commit that with the change.
#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "bike/SelectedBikeCharacter.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

const char* const kHashFile = TF_SOURCE_DIR "/tests/levelplay/Level0RideHashes.txt";
const char* const kRenewVariable = "TF_RENEW_RIDE_HASHES";
constexpr float kRideSeconds = 20;

struct Ride {
  int bike, rider;  // indices into Level0's bike list and a bike's rider list, as the store holds them
  const char* bikeName;
  const char* riderName;
  std::string key() const { return std::string(bikeName) + "-" + riderName; }
};
void PrintTo(const Ride& r, std::ostream* os) { *os << r.key(); }
const Ride kRides[] = {
    {0, 0, "Scrambler", "RiderA"}, {1, 0, "Streetfire", "RiderA"}, {2, 0, "Mudhog", "RiderA"},
    {0, 1, "Scrambler", "RiderB"}, {1, 1, "Streetfire", "RiderB"}, {2, 1, "Mudhog", "RiderB"},
};

// Throttle from the countdown's end to the last frame; leans back and forward on the way.
struct KeyStep {
  float at;
  Key key;
  bool down;
};
const KeyStep kInputs[] = {{4.2f, Key::Up, true},     {7.0f, Key::Left, true},  {7.3f, Key::Left, false},
                           {10.0f, Key::Right, true}, {10.5f, Key::Right, false}, {13.0f, Key::Left, true},
                           {13.4f, Key::Left, false}, {16.0f, Key::Right, true}, {16.3f, Key::Right, false}};

int frameAt(float seconds) { return static_cast<int>(std::lround(seconds / LevelFixture::kFrame)); }

// FNV-1a over the exact bits, so a change in the last place of any value shows.
struct BitHash {
  uint64_t value = 1469598103934665603ull;
  void add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  void add(const Vec3& v) { add(&v[0], 3 * sizeof(float)); }
  void add(const Quat& q) {
    const float f[4] = {q.w, q.x, q.y, q.z};
    add(f, sizeof f);
  }
  std::string hex() const {
    std::ostringstream s;
    s << std::hex;
    s.width(16);
    s.fill('0');
    s << value;
    return s.str();
  }
};

// Every body of the scene, the inactive rider's too, in the order of their paths.
std::string bodyStateHash(const Scene& scene) {
  std::vector<std::pair<std::string, RigidBody*>> bodies;
  for (RigidBody* rb : scene.findAll<RigidBody>(true)) bodies.emplace_back(rb->object().path(), rb);
  std::sort(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < bodies.size(); ++i)
    EXPECT_NE(bodies[i - 1].first, bodies[i].first) << "two bodies share a path, so their order is not fixed";
  BitHash h;
  const uint64_t count = bodies.size();
  h.add(&count, sizeof count);
  for (const auto& [path, rb] : bodies) {
    h.add(rb->position());
    h.add(rb->rotation());
    h.add(rb->velocity());
    h.add(rb->angularVelocity());
  }
  return h.hex();
}

// "key hash" lines; '#' starts a comment.
std::map<std::string, std::string> readHashes() {
  std::map<std::string, std::string> out;
  std::ifstream in(kHashFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key, hash;
    if (words >> key >> hash) out[key] = hash;
  }
  return out;
}

// Rewrites this ride's line and keeps the others. The rides run as separate processes
// under CTest, so the file is locked while it is read and written.
void recordHash(const std::string& key, const std::string& hash) {
  int lock = open(kHashFile, O_RDONLY | O_CREAT, 0644);
  ASSERT_GE(lock, 0) << "cannot open " << kHashFile;
  flock(lock, LOCK_EX);
  std::vector<std::string> lines;
  {
    std::ifstream in(kHashFile);
    std::string line;
    bool replaced = false;
    while (std::getline(in, line)) {
      if (line.rfind(key + " ", 0) == 0) {
        line = key + " " + hash;
        replaced = true;
      }
      lines.push_back(line);
    }
    if (lines.empty())
      lines = {"# Level0 ridden " + std::to_string(static_cast<int>(kRideSeconds)) +
                   " s with the inputs of DeterminismTest.cpp: a hash of every rigid body's pose and velocities.",
               std::string("# Renew on purpose: ") + kRenewVariable +
                   "=1 build/tests/levelplay/test_levelplay --gtest_filter='*Level0Ride*'"};
    if (!replaced) lines.push_back(key + " " + hash);
  }
  std::ofstream out(kHashFile, std::ios::trunc);
  for (const std::string& l : lines) out << l << "\n";
  out.close();
  flock(lock, LOCK_UN);
  close(lock);
}

struct Level0Ride : LevelContentFixture, ::testing::WithParamInterface<Ride> {
  // Plays the fixed inputs for the ride's length, counted in whole frames from the load.
  void ride() {
    size_t next = 0;
    for (int f = 0; f < frameAt(kRideSeconds); ++f) {
      for (; next < std::size(kInputs) && frameAt(kInputs[next].at) <= f; ++next)
        rt.service<Input>()->setKey(kInputs[next].key, kInputs[next].down);
      rt.frame(kFrame);
    }
  }
};

TEST_P(Level0Ride, EndsInTheRecordedBodyState) {
  const Ride& r = GetParam();
  store->setInt("SelectedBike", r.bike);
  store->setInt("SelectedPlayer", r.rider);
  store->setInt("Tutorial", 1);
  load("Level0");
  ASSERT_TRUE(gm->Player && gm->Playerpoint);
  const float startX = gm->Playerpoint->transform().position().x;
  ride();

  // The ride is the one the table names, and it went somewhere.
  EXPECT_EQ(gm->Player->name().rfind(r.bikeName, 0), 0u) << gm->Player->name();
  auto* character = gm->Player->getComponent<SelectedBikeCharacter>();
  ASSERT_NE(character, nullptr);
  ASSERT_TRUE(character->Player);
  EXPECT_EQ(character->Player->name(), r.riderName);
  EXPECT_GT(gm->Playerpoint->transform().position().x - startX, 30) << "the bike hardly moved";

  const std::string hash = bodyStateHash(*rt.scene());
  if (std::getenv(kRenewVariable)) {
    recordHash(r.key(), hash);
    GTEST_SKIP() << "recorded " << r.key() << " " << hash << " in " << kHashFile;
  }
  auto recorded = readHashes();
  ASSERT_TRUE(recorded.count(r.key())) << "no value recorded for " << r.key() << " in " << kHashFile
                                       << "; record it with " << kRenewVariable << "=1";
  EXPECT_EQ(hash, recorded[r.key()])
      << r.key() << " rides differently from the recorded run. If the simulation was meant to change, record the "
      << "new values with " << kRenewVariable << "=1 build/tests/levelplay/test_levelplay --gtest_filter='*Level0Ride*'"
      << " and commit " << kHashFile;
  // Each bike and rider rides its own way, so a selection that did not take would show.
  for (const Ride& other : kRides) {
    if (other.key() != r.key() && recorded.count(other.key())) {
      EXPECT_NE(hash, recorded[other.key()]) << other.key();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BikesAndRiders, Level0Ride, ::testing::ValuesIn(kRides),
                         [](const ::testing::TestParamInfo<Ride>& info) {
                           return std::string(info.param.bikeName) + info.param.riderName;
                         });

}  // namespace
}  // namespace tf
