// Sprites load from the content folder with their size and optional 9-slice border.
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentFiles.h"
#include "platform/core/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

using ::testing::HasSubstr;

// Writes its own small content folder for each test and points ContentConfig at it, so sprite
// paths resolve against files made here. TearDown removes the folder again.
class SpriteTest : public UiFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("tf_sprite_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sprites");
    rt.provide(std::make_unique<ContentConfig>(ContentConfig{root.string(), {}}));
    // 6 x 4 pixels of four bytes each; the last argument of stbi_write_png is the row length, 6 *
    // 4 = 24 bytes.
    std::vector<unsigned char> px(6 * 4 * 4, 200);
    ASSERT_TRUE(stbi_write_png((root / "sprites/panel.png").c_str(), 6, 4, 4, px.data(), 6 * 4));
    ASSERT_TRUE(stbi_write_png((root / "sprites/wide.png").c_str(), 6, 4, 4, px.data(), 6 * 4));
    write("sprites/panel.sprite.json", R"({"border": [2, 1, 2, 1]})");
    // 4 + 3 = 7 is more than the 6 pixels of width, while the panel's 2 + 2 fits.
    write("sprites/wide.sprite.json", R"({"border": [4, 0, 3, 0]})");
    write("sprites/broken.png", "not a picture");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the file is complete before a load
  // reads it.
  void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  std::filesystem::path root;
};

TEST_F(SpriteTest, APictureLoadsWithItsSizeAndBorder) {
  Asset<ui::Sprite> s = rt.assets().load<ui::Sprite>("sprites/panel.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->width, 6);
  EXPECT_EQ(s->height, 4);
  EXPECT_EQ(s->image.pixels().rgba.size(), 6u * 4 * 4);
  EXPECT_EQ(s->border, Vec4(2, 1, 2, 1));
  EXPECT_TRUE(s->sliced());
  // An Image field in content names the sprite by path.
  auto* image = element("Panel", {960, 540}, {300, 200}).addComponent<ui::Image>();
  // The field writes null while no sprite is set, and the asset's path once there is one.
  EXPECT_EQ(rt.types().find(typeid(ui::Image))->field("sprite")->write(image), Json(nullptr));
  image->sprite = s;
  EXPECT_EQ(rt.types().find(typeid(ui::Image))->field("sprite")->write(image), Json("sprites/panel.png"));
}

TEST_F(SpriteTest, BadSpritesAreErrorsThatNameTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"sprites/missing.png", "sprites/missing.png"},
      {"sprites/broken.png", "sprites/broken.png: not a picture"},
      {"sprites/wide.png", "sprites/wide.sprite.json: the border is wider than the 6 x 4 picture"},
      {"../outside.png", "not inside the content folder"},
  };
  for (auto [path, message] : cases) {
    SCOPED_TRACE(path);
    try {
      rt.assets().load<ui::Sprite>(path);
      // Reached when load() returns instead of throwing; the loop then goes on to the next path.
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
      EXPECT_THAT(e.what(), HasSubstr(message));
    }
  }
}

}  // namespace
}  // namespace tf
