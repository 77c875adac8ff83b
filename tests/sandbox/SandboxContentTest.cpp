// The Sandbox shows every part of the platform: it loads headless without a complaint
// and holds at least one of each kind of component, set up the way the scene means it.
#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "showcase/CameraTour.h"
#include "tests/sandbox/SandboxRun.h"

namespace tf::test {
namespace {

// Checks the Sandbox scene as content: that it loads and runs without worrying log lines, that it
// holds enough of each kind of component in a working state, and that the trophy's animation moves
// it. The inventory is a table of counting functions, most of them built on countWhere, which are
// called only after the scene has run for a moment.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Callers have to spell out T, as it cannot be deduced from a lambda passed where a std::function
// is expected.
template <class T>
int countWhere(Scene& scene, const std::function<bool(T&)>& holds) {
  int n = 0;
  for (T* c : scene.findAll<T>()) n += holds(*c) ? 1 : 0;
  return n;
}

class SandboxContent : public ::testing::Test {
 protected:
  SandboxRun run{RunMode::Headless};
};

TEST_F(SandboxContent, LoadsHeadlessAndRunsWithoutAComplaint) {
  ASSERT_TRUE(run.load()) << run.error;
  run.run(2);
  for (const std::string& line : run.rt.log().lines()) {
    std::string l = lower(line);
    // These match anywhere in a lowercased line, so "fail" also catches "Failed". A harmless
    // message or object name containing one of them would fail the test too.
    for (const char* word : {"error", "cannot", "unknown", "broken", "missing", "fail", "no such"})
      EXPECT_EQ(l.find(word), std::string::npos) << line;
  }
  // The loop above would pass on an empty log, so this shows that the scene did run and was heard.
  EXPECT_TRUE(run.rt.log().contains("camera tour starts at"));
}

TEST_F(SandboxContent, HoldsEveryKindOfComponentSetUpToShow) {
  ASSERT_TRUE(run.load()) << run.error;
  // Particles, animator states and sounds need some frames before they can be counted as active.
  run.run(0.5);
  Scene& s = run.scene();
  struct Case {
    const char* what;
    int atLeast;
    std::function<int()> count;
  };
  const Case cases[] = {
      {"a main camera", 1, [&] { return Camera::main(s) ? 1 : 0; }},
      {"a listener", 1, [&] { return static_cast<int>(s.findAll<AudioListener>().size()); }},
      {"a camera tour with stops", 1,
       [&] { return countWhere<CameraTour>(s, [](CameraTour& t) { return t.stops.size() > 1; }); }},
      {"a sun that casts shadows", 1, [&] {
         // Both conditions must hold for the same light; a directional light without shadows does
         // not count.
         return countWhere<Light>(s, [](Light& l) { return l.type == LightType::Directional && l.shadows; });
       }},
      {"point lights", 3, [&] { return countWhere<Light>(s, [](Light& l) { return l.type == LightType::Point; }); }},
      {"sky and fog", 1, [&] {
         return countWhere<RenderSettings>(s, [](RenderSettings& r) { return r.fogMode != FogMode::Off; });
       }},
      {"an extruded track", 1, [&] {
         return countWhere<MeshFilter>(s, [](MeshFilter& f) { return !f.profile.empty() && f.currentMesh(); });
       }},
      {"primitive props", 10, [&] {
         return countWhere<MeshRenderer>(s, [](MeshRenderer& r) {
           // A primitive is told from a model file by a path without a dot, such as "Box". The
           // mesh reference is tested before its path is read.
           return r.mesh && r.mesh.path().find('.') == std::string::npos && r.currentMesh();
         });
       }},
      {"glTF models", 1, [&] {
         return countWhere<MeshRenderer>(s, [](MeshRenderer& r) {
           // The current mesh is checked for null before it is used, so a model that did not load
           // lowers the count instead of crashing the test.
           return endsWith(r.mesh.path(), ".gltf") && r.currentMesh() && r.currentMesh()->triangleCount() > 0 &&
                  r.currentMesh()->modelMaterials.size() > 1;
         });
       }},
      {"particles in flight", 1,
       [&] { return countWhere<ParticleSystem>(s, [](ParticleSystem& p) { return p.aliveCount() > 0; }); }},
      {"world-space text", 1,
       [&] { return countWhere<TextMesh>(s, [](TextMesh& t) { return !t.text.empty(); }); }},
      {"an animator playing", 1, [&] {
         return countWhere<Animator>(s, [](Animator& a) { return !a.currentStateName().empty(); });
       }},
      {"music playing", 1, [&] {
         return countWhere<AudioSource>(s, [](AudioSource& a) {
           return endsWith(a.clip.path(), ".ogg") && a.loop && a.isPlaying();
         });
       }},
      {"a sound playing", 1, [&] {
         // Unlike the music, this sound need not loop, but it must still be playing half a second
         // into the run.
         return countWhere<AudioSource>(s, [](AudioSource& a) { return endsWith(a.clip.path(), ".wav") && a.isPlaying(); });
       }},
  };
  // EXPECT rather than ASSERT, so one run reports each kind that falls short.
  for (const Case& c : cases) EXPECT_GE(c.count(), c.atLeast) << c.what;
}

TEST_F(SandboxContent, TheTrophySpinsUnderItsAnimator) {
  ASSERT_TRUE(run.load()) << run.error;
  Object& trophy = run.object("/Trophy");
  auto* animator = trophy.getComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  Transform* spinner = trophy.transform().find("Spinner");
  ASSERT_NE(spinner, nullptr);
  // Lets the animator enter its state and pose the spinner before the starting values are taken.
  run.run(0.1);
  EXPECT_TRUE(animator->isInState("Hover"));
  // The angle may wrap during the turn, so the check below uses deltaAngle: from 350 to 80 is a
  // turn of 90, not -270.
  float before = spinner->localEulerAngles().y;
  float heightBefore = spinner->localPosition().y;
  run.run(1);
  // A quarter of its four-second turn, and risen on its bob.
  EXPECT_NEAR(deltaAngle(before, spinner->localEulerAngles().y), 90, 3);
  // This depends on where in the bob the two samples fall, about 0.1 s and 1.1 s in; other run
  // times could catch it sinking.
  EXPECT_GT(spinner->localPosition().y, heightBefore + 0.1f);
}

}  // namespace
}  // namespace tf::test
