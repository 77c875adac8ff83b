/*
 * Turns the active scene's UI into ImGui draw data and renders it over the picture, in two steps
 * that must run in order. prepare sets the layout size, collects the elements, paints them into a
 * draw list and describes the result; draw renders that same data, or nothing when prepare gave
 * up. Both work in a private ImGui context and put the caller's context back on the way out, so
 * another ImGui user is not disturbed. GL setup waits for the first usable prepare.
 */
#include "platform/ui/UiDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImGuiGles.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiTree.h"

namespace tf::ui {

struct UiDrawer::State {
  ImGuiContext* context = nullptr;
  ImFont* font = nullptr;
  std::unique_ptr<ImGuiGles> gl = std::make_unique<ImGuiGles>();
  bool glReady = false;
  // Set once and never cleared: a failed setup is logged a single time and later prepares return
  // an empty frame.
  bool glFailed = false;
  double lastTime = 0;
  bool prepared = false;  // this frame's draw data is laid out
  UiTreeBuffers tree;
};

UiDrawer::UiDrawer(Runtime& runtime) : state_(std::make_unique<State>()), runtime_(runtime) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  state_->context = ImGui::CreateContext();
  // CreateContext leaves an already current context in place, so the new one is selected by hand
  // before its IO is touched.
  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the UI is saved between runs
  io.LogFilename = nullptr;
  std::string source;
  state_->font = loadUiFont(*io.Fonts, source);
  if (!io.Fonts->Build()) runtime_.log().write("UI: the font atlas could not be built");
  runtime_.log().write("UI: text in " + source);
  ImGui::SetCurrentContext(previous);
}

UiDrawer::~UiDrawer() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  state_->gl.reset();  // GL objects go before the ImGui context whose atlas they hold
  ImGui::DestroyContext(state_->context);
  // If the destroyed context was the current one, restoring it would leave ImGui with a dangling
  // pointer.
  if (previous != state_->context) ImGui::SetCurrentContext(previous);
}

namespace {

// Whether an element lays a layer of its colour over the whole picture (a modal
// panel's dimmer): the world behind it shows only dimly.
bool coversScreen(const UiElement& e, Vec2 screenPx) {
  const Image* image = e.object->getComponent<Image>();
  if (!image || !e.object->activeInHierarchy() || image->color.a < 0.5f || !e.canvas) return false;
  // Canvas y points up and screen y down, so the top-left corner takes min.x with max.y. The half
  // pixel below absorbs rounding: on a 1920 px wide picture a right edge at 1919.6 still covers.
  Vec2 topLeft = toScreen(*e.canvas, Vec2(e.rect.min.x, e.rect.max.y));
  Vec2 bottomRight = toScreen(*e.canvas, Vec2(e.rect.max.x, e.rect.min.y));
  return topLeft.x <= 0.5f && topLeft.y <= 0.5f && bottomRight.x >= screenPx.x - 0.5f &&
         bottomRight.y >= screenPx.y - 0.5f;
}

}  // namespace

OverlayFrame UiDrawer::prepare(int widthPx, int heightPx) {
  state_->prepared = false;
  Scene* scene = runtime_.scene();
  if (!scene || widthPx <= 0 || heightPx <= 0 || state_->glFailed) return {};
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  ImGuiIO& io = ImGui::GetIO();
  if (!state_->glReady) {
    std::string error;
    if (!state_->gl->init(*io.Fonts, error)) {
      runtime_.log().write("UI: cannot draw: " + error);
      state_->glFailed = true;
      ImGui::SetCurrentContext(previous);
      return {};
    }
    state_->glReady = true;
  }
  // Lay out on the picture actually drawn, which may differ from the window.
  if (UiScreen* screen = runtime_.service<UiScreen>()) screen->sizePx = Vec2(widthPx, heightPx);
  double now = runtime_.time().unscaledTime;
  io.DisplaySize = ImVec2(static_cast<float>(widthPx), static_cast<float>(heightPx));
  // ImGui needs a positive time step, so a clock that has not advanced counts as 1/60 s.
  io.DeltaTime = now > state_->lastTime ? static_cast<float>(now - state_->lastTime) : 1.f / 60;
  state_->lastTime = now;
  ImGui::NewFrame();
  PaintContext ctx;
  ctx.list = ImGui::GetBackgroundDrawList();
  ctx.font = state_->font;
  ctx.time = now;
  ctx.texture = [this](const std::shared_ptr<Sprite>& s) { return state_->gl->texture(s); };
  const std::vector<UiElement>& elements = collectUiElements(*scene, state_->tree);
  paintUi(elements, ctx);
  ImGui::Render();
  state_->prepared = true;
  OverlayFrame frame;
  // The draw data is complete only after Render, and it stays valid for draw until this context's
  // next NewFrame.
  frame.fingerprint = drawDataFingerprint(*ImGui::GetDrawData());
  const Vec2 screen(static_cast<float>(widthPx), static_cast<float>(heightPx));
  frame.coversScene = std::any_of(elements.begin(), elements.end(), [&](const UiElement& e) { return coversScreen(e, screen); });
  ImGui::SetCurrentContext(previous);
  return frame;
}

void UiDrawer::draw(int widthPx, int heightPx) {
  if (!state_->prepared) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(state_->context);
  state_->gl->render(*ImGui::GetDrawData(), widthPx, heightPx);
  state_->gl->dropUnusedTextures();
  ImGui::SetCurrentContext(previous);
}

}  // namespace tf::ui
