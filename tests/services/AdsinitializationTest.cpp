// The start-up scene's wait: the next scene of the build order, 8 s after the first frame.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "services/Adsinitialization.h"
#include "services/Register.h"
#include "tests/support/RecordingServices.h"

namespace tf {
namespace {

TEST(Adsinitialization, TheStartUpSceneMovesOnToTheNextSceneEightSecondsAfterItStarts) {
  Runtime rt;
  rt.log().setEcho(false);
  registerServices(rt);
  auto source = std::make_unique<RecordingScenes>();
  // Kept because ownership moves to the runtime below; it stays usable while the runtime holds the
  // source.
  RecordingScenes* scenes = source.get();
  scenes->order = {"Startup", "MainMenu", "Level0"};
  rt.setSceneSource(std::move(source));
  ASSERT_TRUE(rt.loadSceneNow("Startup"));
  Object& holder = rt.scene()->createObject("Adsinitialization");
  auto* wait = holder.addComponent<Adsinitialization>();
  const float frame = 1.f / 60.f;
  rt.frame(frame);
  // Checked now because the component goes away with its scene once the next one loads.
  EXPECT_FALSE(wait->FirstTime);
  // With the frame above, 471 frames of 1/60 s make 7.85 s, just short of the wait.
  for (int i = 0; i < 470; ++i) rt.frame(frame);  // 7.85 s
  EXPECT_EQ(rt.scene()->name(), "Startup");
  // 483 frames are 8.05 s, just past it.
  for (int i = 0; i < 12; ++i) rt.frame(frame);
  EXPECT_EQ(rt.scene()->name(), "MainMenu");
  // One load after the start-up scene: the wait does not run on into Level0.
  EXPECT_EQ(scenes->loaded, (std::vector<std::string>{"Startup", "MainMenu"}));
}

TEST(Adsinitialization, TheLastSceneOfTheBuildHasNoNextAndStays) {
  Runtime rt;
  rt.log().setEcho(false);
  registerServices(rt);
  auto source = std::make_unique<RecordingScenes>();
  source->order = {"Startup"};
  rt.setSceneSource(std::move(source));
  ASSERT_TRUE(rt.loadSceneNow("Startup"));
  rt.scene()->createObject("Wait").addComponent<Adsinitialization>();
  // 600 frames are 10 s, so the wait has ended and the load was tried.
  for (int i = 0; i < 600; ++i) rt.frame(1.f / 60.f);
  EXPECT_EQ(rt.scene()->name(), "Startup");
  // The only scene has index 0, so the next index, 1, is past the end. The failure is logged and
  // the scene stays.
  EXPECT_TRUE(rt.log().contains("Scene load failed: no scene at build index 1"));
}

}  // namespace
}  // namespace tf
