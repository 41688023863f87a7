#include "sim_host.h"

#include <utility>

#include "bitmap_resources.h"
#include "scene/sheets.h"
#include "sprite/compositor.h"
#include "sprite/iris.h"
#include "sprite/resource_bitmap.h"
#include "sprite/scene_sprites.h"

namespace lw::sim {
namespace {

constexpr int64_t kTickMs = 100;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

SimHost::SimHost(CueClock cues, int16_t changeMinutes, bool compose)
    : cues_(std::move(cues)),
      tipClock_(changeMinutes),
      compose_(compose) {}

void SimHost::LoadBackground() {
  static const bool registered = (res::RegisterBitmaps(), true);
  (void)registered;
  // The course as the window shows it, copied into the background.
  stage_.imgGolfGreen.Assign(*LoadResourceBitmap("COURSE"));
  lw::CopyBackground(stage_);
}

void SimHost::CreateSprites() {
  golferSheet_ = kFirstGolferSheet;
  findSheet_ = kFirstFindSheet;
  if (compose_) CreateSceneSprites(stage_);
}

void SimHost::BeginTick(int64_t tick) {
  tick_ = tick;
  events_.clear();
  drewThisTick_ = false;
}

void SimHost::PlayCue(std::string_view name) {
  events_.push_back("{\"cue\":" + Quoted(name) + "}");
  cues_.Started(name, tick_);
}

void SimHost::SetGolferSheet(int16_t sheet) {
  events_.push_back("{\"sheet\":" + std::to_string(sheet) + "}");
  const std::string_view name = GolferSheetName(sheet);
  if (name.empty()) return;
  golferSheet_ = sheet;
  if (!compose_) return;
  auto& sprite = stage_.Sprite(SpriteId::sprGolfer);
  sprite.reset();
  sprite = TSprite::CreateFromResource(name);
}

void SimHost::SetFindSheet(int16_t kind) {
  events_.push_back("{\"findSheet\":" + std::to_string(kind) + "}");
  const std::string_view name = FindSheetName(kind);
  if (name.empty()) return;
  findSheet_ = kind;
  if (!compose_) return;
  auto& sprite = stage_.Sprite(SpriteId::sprFind);
  sprite.reset();
  sprite = TSprite::CreateFromResource(name);
}

uint32_t SimHost::BackgroundPixel(int x, int y) { return stage_.imgBack.GetCanvas().Pixel(x, y); }

void SimHost::RestoreBackground() {
  if (compose_) lw::RestoreBackground(stage_);
}

void SimHost::DrawScene() {
  if (compose_) {
    drawn_ = lw::DrawScene(stage_, *scene_);
  } else {
    BuildDrawList(*scene_, drawn_);
  }
  drewThisTick_ = true;
}

void SimHost::ShowScene() {
  if (compose_) lw::ShowScene(stage_);
}

void SimHost::IrisClose() {
  events_.push_back("{\"iris\":\"close\",\"steps\":" + std::to_string(kIrisSteps) + "}");
  if (compose_) lw::IrisClose(stage_, *scene_, nullptr);
}

void SimHost::IrisOpen() {
  // The tick resets the scene between the two wipes, and only there.
  events_.push_back("{\"reset\":1}");
  events_.push_back("{\"iris\":\"open\",\"steps\":" + std::to_string(kIrisSteps) + "}");
  if (compose_) lw::IrisOpen(stage_, nullptr);
}

// The clock reads 12:00:00.000 at activation and moves 100 ms a tick.
bool SimHost::TipChangeDue() { return tipClock_.Due(tick_ * kTickMs); }

void SimHost::LoadTip(int16_t tip) { events_.push_back("{\"tip\":" + std::to_string(tip) + "}"); }

}  // namespace lw::sim
