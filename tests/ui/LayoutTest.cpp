// Where elements land: anchors, pivots, canvas scaling, grids and scroll views.
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTree.h"
#include "tests/ui/UiFixture.h"

namespace tf {
namespace {

void expectRect(const ui::UiRect& r, Vec2 min, Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(UiFixture, AnchorsPivotAndSizePlaceAnElementInItsParent) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Vec2 min, max;
  };
  // Inside a parent spanning (100, 100)-(900, 500).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 250}, {600, 350}},
      {"top toast", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {200, 100}, {400, 350}, {600, 450}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 110}, {880, 490}},
      {"pivot at lower-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 120}, {160, 180}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {100, 100}, {900, 180}},
  };
  // The anchors pick a span of the parent, sizeDelta is added to it, and the pivot is the point
  // that anchoredPosition moves. The stretched case: 800 x 400 less 40 x 20 is 760 x 380 around
  // (500, 300), hence (120, 110)-(880, 490). The toast: its anchor (500, 500) lowered by 100 puts
  // the centre at (500, 400).
  Object& parent = element("Parent", {500, 300}, {800, 400});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = scene->createObject(c.name, &parent.transform());
    auto* r = o.addComponent<ui::RectTransform>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;
    // No frame runs between setting the fields and this call, so rect() has to reflect their
    // current values.
    expectRect(r->rect(), c.min, c.max);
  }
}

TEST_F(UiFixture, TheTransformMovesAndScalesAnElementAboutItsPivot) {
  Object& o = element("Pulse", {500, 300}, {200, 100});
  // The local position adds to the layout: the pivot goes from (500, 300) to (510, 280). The scale
  // then turns 200 x 100 into 400 x 50 around that point, giving x 310 to 710 and y 255 to 305.
  o.transform().setLocalPosition(Vec3(10, -20, 0));
  o.transform().setLocalScale(Vec3(2, 0.5f, 1));
  expectRect(o.getComponent<ui::RectTransform>()->rect(), {310, 255}, {710, 305});
}

TEST_F(UiFixture, TheCanvasScalesTheReferenceLayoutToTheScreen) {
  struct Case {
    Vec2 screen;
    float match, scale;
    Vec2 canvasSize;
  };
  // With a 1920 x 1080 reference, a 2400 x 1080 screen is 1.25 times as wide and equally high.
  // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean, about 1.118.
  // The canvas size is the screen divided by the scale: 2400 / 1.25 = 1920 and 1080 / 1.25 = 864.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1, {1920, 1080}},
      {{1280, 720}, 0.5f, 2.f / 3, {1920, 1080}},
      {{2400, 1080}, 1, 1, {2400, 1080}},       // a tall phone fitted by height: wider canvas
      {{2400, 1080}, 0, 1.25f, {1920, 864}},    // fitted by width: shorter canvas
      {{2400, 1080}, 0.5f, std::sqrt(1.25f), {2400 / std::sqrt(1.25f), 1080 / std::sqrt(1.25f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " + std::to_string(c.match));
    rt.service<ui::UiScreen>()->sizePx = c.screen;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    expectRect(canvas->rect(), {0, 0}, c.canvasSize);
    // A corner-anchored element stays in its corner on every screen.
    Object& corner = scene->createObject("Corner", &canvasObject->transform());
    auto* r = corner.addComponent<ui::RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = Vec2(1, 1);
    r->sizeDelta = Vec2(100, 100);
    // Canvas y grows upwards but screen y grows downwards, so the top right corner of the canvas
    // maps to y = 0.
    Vec2 px = ui::toScreen(*canvas, r->rect().max);
    EXPECT_NEAR(px.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(px.y, 0, 1e-2f);
    // Removed at once, so the next case starts without this corner element.
    scene->destroyImmediate(corner);
  }
}

TEST_F(UiFixture, GridChildrenArePlacedInOrderRowByRow) {
  Object& gridObject = element("Grid", {500, 500}, {700, 600});  // (150, 200)-(850, 800)
  auto* grid = gridObject.addComponent<ui::GridLayoutGroup>();
  // Tiles fill from the top left, inside the padding. The first has its left edge at 150 + 5 = 155
  // and its bottom at 800 - 15 - 100 = 685. Each column adds 200 + 20 and each row takes off 100 +
  // 10, so the second row's bottom is 575.
  grid->cellSize = Vec2(200, 100);
  grid->spacing = Vec2(20, 10);
  grid->padding = Vec2(5, 15);
  grid->constraintCount = 3;
  std::vector<Object*> items;
  // The position and size given here don't matter, because the grid decides both for its children.
  for (int i = 0; i < 7; ++i) items.push_back(&element("Item" + std::to_string(i), {0, 0}, {10, 10}, &gridObject));
  items[1]->setActive(false);  // hidden tiles leave no gap
  items[2]->transform().setLocalPosition(Vec3(300, -40, 0));  // a tile keeps its template's place: ignored
  const std::vector<std::pair<int, Vec2>> expected = {
      {0, {155, 685}}, {2, {375, 685}}, {3, {595, 685}}, {4, {155, 575}}, {5, {375, 575}}, {6, {595, 575}}};
  for (auto [index, min] : expected) {
    SCOPED_TRACE("item " + std::to_string(index));
    expectRect(items[static_cast<size_t>(index)]->getComponent<ui::RectTransform>()->rect(), min, min + Vec2(200, 100));
  }
  EXPECT_EQ(grid->placedCount(), 6);
  // Six tiles in three columns make two rows. Padding counts once per axis and gaps lie only
  // between tiles, so the result is 645 x 225.
  EXPECT_EQ(grid->preferredSize(700, 6), Vec2(5 + 3 * 200 + 2 * 20, 15 + 2 * 100 + 10));
}

TEST_F(UiFixture, AGridFitsAsManyColumnsAsTheWidthAllowsWithoutAConstraint) {
  ui::GridLayoutGroup grid;
  grid.cellSize = Vec2(100, 100);
  grid.spacing = Vec2(10, 10);
  // n columns need n * 100 + (n - 1) * 10, which is 320 for three, so 319 holds just two. A width
  // below one cell still yields one column, never zero.
  EXPECT_EQ(grid.columns(319), 2);
  EXPECT_EQ(grid.columns(320), 3);  // three cells and two gaps fit exactly
  EXPECT_EQ(grid.columns(50), 1);
}

TEST_F(UiFixture, AScrollViewKeepsItsContentWithinReachAndClipsIt) {
  Object& view = element("View", {960, 540}, {400, 300});  // (760, 390)-(1160, 690)
  Object& content = scene->createObject("Content", &view.transform());
  auto* c = content.addComponent<ui::RectTransform>();
  // Anchored along the view's top edge with the pivot at its own top, the content shows its first
  // row at position 0, and a growing y slides it up to reveal later rows.
  c->anchorMin = Vec2(0, 1);
  c->anchorMax = Vec2(1, 1);
  c->pivot = Vec2(0.5f, 1);
  // The height is left at zero because the grid supplies it: ten rows of 100 make 1000. Less the
  // view's 300, that leaves 700 to scroll, the limit used below.
  c->sizeDelta = Vec2(0, 0);
  auto* grid = content.addComponent<ui::GridLayoutGroup>();
  grid->cellSize = Vec2(400, 100);
  grid->constraintCount = 1;
  for (int i = 0; i < 10; ++i) element("Row" + std::to_string(i), {0, 0}, {1, 1}, &content);
  auto* scroll = view.addComponent<ui::ScrollRect>();
  scroll->content = c;

  scroll->scrollBy(Vec2(0, 250));
  EXPECT_FLOAT_EQ(c->anchoredPosition.y, 250);
  EXPECT_NEAR(scroll->normalizedPosition().y, 250.f / 700, 1e-5f);
  scroll->scrollBy(Vec2(50, 5000));  // past the end; not horizontal
  EXPECT_FLOAT_EQ(c->anchoredPosition.y, 700);
  EXPECT_FLOAT_EQ(c->anchoredPosition.x, 0);
  // Scrolling back too far stops at the start: 700 - 9000 is held at 0.
  scroll->scrollBy(Vec2(0, -9000));
  EXPECT_FLOAT_EQ(c->anchoredPosition.y, 0);

  // Rows carry the view's rectangle as their clip wherever they lie, including those scrolled out
  // of sight.
  for (const ui::UiElement& e : ui::collectUiElements(*scene))
    if (e.object->name().rfind("Row", 0) == 0) expectRect(e.clip, {760, 390}, {1160, 690});
}

TEST_F(UiFixture, CanvasesDrawInSortingOrderAndTreesParentFirst) {
  // The popup is created before the panel but must come later in the list, so sorting order
  // outweighs creation order.
  Object& top = scene->createObject("Popup");
  top.addComponent<ui::Canvas>()->sortingOrder = 5;
  element("Message", {960, 540}, {100, 100}, &top);
  Object& panel = element("Panel", {960, 540}, {800, 600});
  // Being the panel's child, the title comes before the footer, which is the panel's sibling: a
  // subtree is finished before the next sibling begins.
  element("Title", {960, 700}, {100, 100}, &panel);
  element("Footer", {960, 300}, {100, 100});
  std::vector<std::string> order;
  for (const ui::UiElement& e : ui::collectUiElements(*scene)) order.push_back(e.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Panel", "Title", "Footer", "Popup", "Message"}));
}

}  // namespace
}  // namespace tf
