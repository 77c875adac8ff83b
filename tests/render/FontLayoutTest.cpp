/*
 * Lays out short strings with an installed font and checks the box around the resulting glyph
 * quads, in units where lines are one apart. The fixture loads the font before each test and skips
 * the test if none is found; the check on unusable font data runs without it.
 */
#include <gtest/gtest.h>

#include "platform/render/FontAtlas.h"

namespace tf::test {
namespace {

class FontLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bytes = findFontFile("/nonexistent");
    if (!bytes) GTEST_SKIP() << "DejaVu is not installed";
    font_ = FontAtlas::fromTrueType(*bytes);
    ASSERT_TRUE(font_);
  }
  struct Extent {
    float left, right, bottom, top;
  };
  // Replaces the quads of the previous call, so quads_ holds the last text measured.
  Extent extent(const std::string& text, int alignment) {
    quads_.clear();
    font_->layout(text, alignment, quads_);
    // Starts inside out so that the first quad sets all four sides. With no quads the values stay
    // as they are, which is how the test with spaces sees that nothing was drawn.
    Extent e{1e9f, -1e9f, 1e9f, -1e9f};
    for (auto& q : quads_) {
      e.left = std::min(e.left, q.min.x);
      e.right = std::max(e.right, q.max.x);
      e.bottom = std::min(e.bottom, q.min.y);
      e.top = std::max(e.top, q.max.y);
    }
    return e;
  }
  std::unique_ptr<FontAtlas> font_;
  std::vector<GlyphQuad> quads_;
};

TEST_F(FontLayout, AlignmentPlacesTheLineAboutTheOrigin) {
  Extent left = extent("Flip", -1), centre = extent("Flip", 0), right = extent("Flip", 1);
  EXPECT_NEAR(left.left, 0, 0.1f);
  EXPECT_NEAR(right.right, 0, 0.1f);
  EXPECT_NEAR(centre.left, -centre.right, 0.1f);
  EXPECT_NEAR(left.right - left.left, right.right - right.left, 1e-4f) << "the same width wherever it stands";
  EXPECT_EQ(quads_.size(), 4u);
  EXPECT_GT(centre.top, 0);
  EXPECT_LT(centre.bottom, 0.2f);
  EXPECT_LT(centre.top - centre.bottom, 1.2f) << "one line is about one unit tall";
}

TEST_F(FontLayout, LinesStackDownwardsAroundTheMiddle) {
  Extent one = extent("H", 0), two = extent("H\nH", 0);
  EXPECT_NEAR((two.top + two.bottom) / 2, (one.top + one.bottom) / 2, 0.05f)
      << "the block stays centred where one line is";
  EXPECT_NEAR(two.top - two.bottom, (one.top - one.bottom) + 1, 0.05f) << "one line apart";
  EXPECT_EQ(quads_.size(), 2u);
}

TEST_F(FontLayout, CharactersOutsideTheAtlasDrawAsQuestionMarks) {
  extent("?", 0);
  // A copy, because the next layout clears the list.
  auto question = quads_.front();
  extent("\xc3\xa9", 0);  // two bytes of UTF-8 outside printable ASCII
  // Each byte is taken as a character of its own, so one accented letter gives two question marks.
  ASSERT_EQ(quads_.size(), 2u);
  EXPECT_EQ(quads_[0].uvMin, question.uvMin);
  EXPECT_TRUE(extent("   ", 0).left > 1e8f) << "spaces take room but draw nothing";
}

TEST(FontFile, SomethingElseIsNotAFont) {
  std::string error;
  EXPECT_FALSE(FontAtlas::fromTrueType("not a font at all", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(FontAtlas::fromTrueType("", &error));
}

}  // namespace
}  // namespace tf::test
