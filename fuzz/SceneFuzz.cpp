// A scene file, optionally followed by template files (each after a line holding only "#"),
// loaded the way the game loads a level: built, woken and run for two frames, then each
// template instantiated during play. The scene may name the shipped templates, models and
// materials as well as its own templates "fuzz/T1" ..., and set every kind of field on the
// test component "Sample". A broken file may be refused only with
// a ContentError (which names the file and the place); anything else escaping, a crash or
// undefined behaviour is a fault the fuzzer reports.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "platform/content/Install.h"
#include "platform/content/SceneFiles.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/render/Install.h"
#include "tests/support/SampleComponent.h"

namespace tf {
namespace {

const std::filesystem::path& contentRoot() {
  static const std::filesystem::path root = [] {
    std::filesystem::path r = fuzz::scratchFolder("fuzz-scene");
    // The shipped folders a scene may reach into, as links: nothing of them is copied.
    for (const char* shipped : {"templates", "materials", "textures", "sprites", "animators", "sounds"}) {
      std::error_code ignored;
      std::filesystem::create_directory_symlink(std::filesystem::path(TF_CONTENT_DIR) / shipped, r / shipped, ignored);
    }
    fuzz::writeFile(r / "build.json", R"({"scenes": ["Fuzz"]})");
    return r;
  }();
  return root;
}

}  // namespace
}  // namespace tf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tf;
  const std::filesystem::path& root = contentRoot();
  const std::vector<std::string_view> files = fuzz::parts(data, size);
  std::filesystem::remove_all(root / "fuzz");
  fuzz::writeFile(root / "scenes" / "Fuzz.json", files[0]);
  for (size_t i = 1; i < files.size(); ++i) fuzz::writeFile(root / "fuzz" / ("T" + std::to_string(i) + ".json"), files[i]);

  Runtime rt(1);
  rt.log().setEcho(false);
  installRender(rt, DisplayOptions{});
  rt.types().add<test::Sample>("Sample");
  installContent(rt, root.string());
  std::unique_ptr<Scene> scene;
  try {
    scene = buildSceneFile(rt, "scenes/Fuzz.json", "Fuzz", 0);
  } catch (const ContentError&) {
    return 0;
  }
  rt.setScene(std::move(scene));
  rt.frame(1.f / 60.f);
  for (size_t i = 1; i < files.size(); ++i) {
    try {
      auto made = rt.assets().load<Template>("fuzz/T" + std::to_string(i));
      instantiate(*rt.scene(), *made, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    } catch (const ContentError&) {
    }
  }
  rt.frame(1.f / 60.f);
  return 0;
}
