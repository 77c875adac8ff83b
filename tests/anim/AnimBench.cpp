// Cost of the advance step for a level's worth of animated props: spinning coins
// on the animator, a camera cross-fading its field of view, and players looping clips.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

// Gives the camera clip a reflected fieldOfView to write without bringing in the renderer. The
// benchmark registers it as "Camera", the name content uses.
class BenchCamera : public Component {
 public:
  float fieldOfView = 60;
  static void describe(ClassBuilder<BenchCamera>& c) { c.field("fieldOfView", &BenchCamera::fieldOfView); }
};

// Everything up to the state loop is setup and is not timed; an iteration is one whole runtime
// frame, not the animation step alone.
void AdvanceAnimatedProps(benchmark::State& state) {
  Runtime rt(1);
  // Keeps console output out of the measured time.
  rt.log().setEcho(false);
  rt.provide(std::make_unique<ContentConfig>(ContentConfig{TF_CONTENT_DIR, {}}));
  installAnim(rt);
  rt.types().add<BenchCamera>("Camera");
  Scene& scene = rt.newScene("Bench");
  auto coin = rt.assets().load<AnimatorController>("animators/Coin.json");
  auto spin = rt.assets().load<AnimationClip>("animators/CoinSpin.clip.json");
  for (int i = 0; i < state.range(0); ++i) {
    Object& c = scene.createObject("Coin");
    // The spin clip turns the child named Model; without it the curves would have no target and
    // the work would vanish.
    scene.createObject("Model", &c.transform());
    c.addComponent<Animator>()->setController(coin);
    Object& p = scene.createObject("Prop");
    scene.createObject("Model", &p.transform());
    Animation* player = p.addComponent<Animation>();
    player->clip = spin;
    player->play();
  }
  Object& cam = scene.createObject("Camera");
  cam.addComponent<BenchCamera>();
  Animator& camAnim = *cam.addComponent<Animator>();
  camAnim.setController(rt.assets().load<AnimatorController>("animators/CameraSpeed.json"));
  bool fast = false;
  int frame = 0;
  for (auto _ : state) {
    // Flips once per 60 frames, one simulated second, so the camera keeps entering new cross-fades
    // instead of settling in one state.
    if (++frame % 60 == 0) camAnim.setBool("speedIncrease", fast = !fast);
    rt.frame(1.f / 60.f);
  }
  // Each count stands for two animated objects, a coin and a prop, so Arg(50) reports 100 items a
  // frame. The camera is left out.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(AdvanceAnimatedProps)->Arg(50)->Arg(200);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
