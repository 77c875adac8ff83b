/*
 * Checks that an encoded picture is opened from its header alone, decoded on the first call for
 * its pixels, and able to drop those pixels and decode them again from the bytes it holds. The
 * first two tests work on bytes in memory, made by pngBytes. The last one stores the same bytes as
 * a texture asset and draws a frame, so that the renderer's upload is what lets the pixels go.
 */
#include <gtest/gtest.h>

#include "platform/render/ImageFile.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

// Pictures are decoded when first drawn and their CPU copy let go once the GPU has one.

// The PNG of a 2 x 1 picture: red, then green.
std::string pngBytes() {
  // The process id in the name keeps test processes that run side by side from overwriting each
  // other's file.
  auto path = std::filesystem::temp_directory_path() / ("tf-imagefile-" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(writePng(Image{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}}, path.string()));
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(path);
  return bytes;
}

TEST(ImageFile, TheHeaderIsReadAtOnceAndThePixelsWhenWanted) {
  std::optional<ImageFile> file = ImageFile::fromBytes(pngBytes());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width(), 2);
  EXPECT_EQ(file->height(), 1);
  EXPECT_FALSE(file->holdsPixels()) << "nothing decoded yet";
  EXPECT_EQ(file->pixels().pixel(1, 0), (Color{0, 1, 0, 1}));
  EXPECT_TRUE(file->holdsPixels());
  file->releasePixels();
  EXPECT_FALSE(file->holdsPixels());
  EXPECT_EQ(file->pixels().pixel(0, 0), (Color{1, 0, 0, 1})) << "decoded again from the file's bytes";

  ImageFile made = ImageFile::fromImage(Image{1, 1, {1, 2, 3, 255}});
  made.releasePixels();
  EXPECT_TRUE(made.holdsPixels()) << "pixels made in memory have no file to come back from";
}

TEST(ImageFile, NoPictureIsRefusedAtLoadAndABrokenBodyShowsWhenDecoded) {
  std::string error;
  EXPECT_FALSE(ImageFile::fromBytes("this is text", &error));
  EXPECT_NE(error.find("not a readable image"), std::string::npos) << error;

  std::string png = pngBytes();
  // The PNG signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum
  // 4), so 33 bytes give the size but no image data.
  std::optional<ImageFile> cut = ImageFile::fromBytes(png.substr(0, 33));  // signature and header only
  ASSERT_TRUE(cut) << "the header alone names a picture";
  EXPECT_EQ(cut->width(), 2);
  EXPECT_TRUE(cut->pixels().empty());
  // The error is read after pixels(), since that call is what runs the decoder; a failed decode
  // gives an empty image.
  EXPECT_FALSE(cut->decodeError().empty());
}

class ImageFileDrawn : public RenderFixture {};

TEST_F(ImageFileDrawn, TheRendererLetsATexturesPixelsGoOnceUploaded) {
  startRender(DisplayMode::Offscreen);
  writeFile("textures/Two.png", pngBytes());
  auto texture = rt_->assets().load<Texture>("textures/Two.png");
  EXPECT_FALSE(texture->image.holdsPixels()) << "loading reads the header only";
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  MeshRenderer& box = addShape("Box", {0, 0, 0}, {1, 1, 1, 1});
  // The material shares the very object that `texture` points to, so the check after the frame
  // sees what the renderer did to it.
  box.material().mainTexture = Asset<Texture>(texture.shared(), "textures/Two.png");
  drawFrame();
  EXPECT_FALSE(texture->image.holdsPixels()) << "the GPU copy is the one drawn";
  EXPECT_EQ(texture->image.width(), 2) << "the size stays known";
}

}  // namespace
}  // namespace tf::test
