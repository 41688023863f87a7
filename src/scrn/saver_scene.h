// The scene as the saver window runs it: the image chain and the fifteen
// sprites, the cue player, the tip memos and the frame timer, behind the
// scene's host interface. The scene state lives as long as the window, so
// the kept variables carry over from one test run to the next.
#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

#include "scene/host.h"
#include "scene/scene.h"
#include "scene/tip_clock.h"
#include "sprite/stage.h"

class QTimer;

namespace lw {

namespace sound {
class CuePlayer;
}
class ImageView;
class Memo;

class SaverScene : public SceneHost {
public:
  struct Parts {
    QTimer* tmrTick;
    ImageView* imgGolfGreen;
    Memo* TipTitle;
    Memo* TipText;
    sound::CuePlayer* MediaPlayer1;
  };
  explicit SaverScene(Parts parts);
  ~SaverScene() override;

  Scene& GetScene() { return scene_; }
  Stage& GetStage() { return stage_; }
  // The visible course picture, wrapping imgGolfGreen's pixels.
  const QImage& CourseImage() const { return courseImage_; }

  // The activation's scene steps, in the order the window runs them.
  void LoadFirstTip();      // seeds the generator, draws a tip and loads it
  void CopyBackground();    // imgGolfGreen -> imgBack
  void PrepareScene();      // badness 50, then a fresh scene
  void CreateSprites();     // the fifteen sprites
  void ReleaseSprites();    // in declaration order; later ticks and notifications do nothing
  bool SpritesAlive() const { return spritesAlive_; }

  // The frame tick and the end of a cue, once the sprites exist.
  void Tick();
  void Notify();

  // The host.
  int32_t Random(int32_t n) override;
  void PlayCue(std::string_view name) override;
  void SetGolferSheet(int16_t sheet) override;
  void SetFindSheet(int16_t kind) override;
  uint32_t BackgroundPixel(int x, int y) override;
  void RestoreBackground() override;
  void DrawScene() override;
  void ShowScene() override;
  void IrisClose() override;
  void IrisOpen() override;
  bool TipChangeDue() override;
  void LoadTip(int16_t tip) override;

  // Shows imgGolfGreen now: each iris step is seen before the next.
  void Present();

  // Tests seed the generator with a known value instead of the clock.
  static void SetSeedForTesting(std::optional<uint32_t> seed);

private:
  void ReplaceSprite(SpriteId id, std::string_view resource);

  Parts parts_;
  Stage stage_;
  Scene scene_;
  QImage courseImage_;
  QElapsedTimer runTime_;   // monotonic, from the activation
  TipClock tipClock_{1};    // set from changeMinutes at the activation
  bool spritesAlive_ = false;
};

}  // namespace lw
