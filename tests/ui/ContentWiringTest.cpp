// Widgets wired in content files: calls by object reference, read through reflection.
#include <filesystem>
#include <fstream>

#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/ui/Press.h"
#include "platform/ui/Slider.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

using ::testing::HasSubstr;

// Gives each test a content folder of its own: SetUp creates it and registers it as the content
// root, menu() writes a template there and instantiates it, and TearDown deletes it.
class ContentWiringTest : public UiFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files.
    root = std::filesystem::temp_directory_path() / ("tf_ui_wiring_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    rt.provide(std::make_unique<ContentConfig>(ContentConfig{root.string(), {}}));
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // A menu template whose button and slider carry the given calls.
  Object* menu(const std::string& name, const std::string& onClick, const std::string& onValueChanged = "[]") {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before loadTemplate reads it. The call lists are pasted in unquoted and must therefore be
    // JSON values themselves. The slider's value of 5 lies above its maximum of 2 on purpose.
    std::ofstream(root / "templates" / (name + ".json")) << R"({"object": {"name": "Menu", "components": [{"type": "Canvas"}],
      "children": [
        {"id": "rec", "name": "Sound", "components": [{"type": "Recorder"}]},
        {"name": "Play", "components": [
          {"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image"},
          {"type": "Button", "onClick": )" + onClick + R"(}]},
        {"name": "Volume", "components": [
          {"type": "RectTransform"}, {"type": "Slider", "maxValue": 2, "value": 5, "onValueChanged": )" +
                                                              onValueChanged + R"(}]}
      ]}})";
    return instantiate(*scene, *loadTemplate(rt, "templates/" + name));
  }

  std::filesystem::path root;
};

TEST_F(ContentWiringTest, AButtonWiredInContentRunsItsCallsInOrder) {
  // Targets come in two forms, an id from the template ("@rec") and a scene path ("/Menu/Sound"),
  // and both reach the same recorder. The order B, Take, A isn't alphabetical, so a sorted list
  // would fail.
  Object* m = menu("Good", R"([{"target": "@rec", "operation": "B"},
                               {"target": "/Menu/Sound", "operation": "Take", "argument": 4},
                               {"target": "@rec", "operation": "A"}])",
                   R"([{"target": "@rec", "operation": "TakeFloat"}])");
  ASSERT_NE(m, nullptr) << rt.log().lines().back();
  auto* rec = m->transform().find("Sound")->object().getComponent<Recorder>();
  std::string error;
  ASSERT_TRUE(pressUiElement(*scene->find("/Menu/Play"), error)) << error;
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"B", "Take 4", "A"}));
  auto* slider = m->transform().find("Volume")->object().getComponent<ui::Slider>();
  EXPECT_EQ(slider->value(), 2.f);  // 5 from the file, clamped
  // The wired call has no argument of its own, so the recorder receives the slider's new value.
  slider->setValue(1.5f);
  EXPECT_EQ(rec->calls.back(), "TakeFloat 1.500000");
}

TEST_F(ContentWiringTest, ABrokenCallIsAContentErrorThatSaysWhatIsWrong) {
  // Each pair holds an onClick value and a piece of the message it must cause: a missing
  // operation, a missing target, an unknown key, an id that matches nothing, and a single object
  // where a list belongs.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"target": "@rec"}])", "a call needs an \"operation\" name"},
      {R"([{"operation": "A"}])", "a call needs a \"target\" object"},
      {R"([{"target": "@rec", "operation": "A", "delay": 2}])", "unknown key \"delay\""},
      {R"([{"target": "@nobody", "operation": "A"}])", "nobody"},
      {R"({"target": "@rec", "operation": "A"})", "expected a list"},
  };
  int n = 0;
  for (auto [calls, message] : cases) {
    SCOPED_TRACE(calls);
    // The log must grow in each case, or the last line could be the previous case's message and
    // pass by mistake.
    size_t before = rt.log().lines().size();
    // The counter gives each case its own template file.
    EXPECT_EQ(menu("Bad" + std::to_string(n++), calls), nullptr);
    ASSERT_GT(rt.log().lines().size(), before);
    EXPECT_THAT(rt.log().lines().back(), HasSubstr(message));
    EXPECT_THAT(rt.log().lines().back(), HasSubstr("onClick"));
  }
  EXPECT_EQ(scene->find("/Menu"), nullptr);  // nothing of a broken copy remains
}

}  // namespace
}  // namespace tf
