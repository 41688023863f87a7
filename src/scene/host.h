// What the scene needs from the outside. The saver's run implements it once
// for every shell (StageHost, on the real pictures, asking its shell for the
// cues); the scene's tests implement it on fakes.
#pragma once
#include <cstdint>
#include <string_view>

namespace lw {

class SceneHost {
public:
  virtual ~SceneHost() = default;
  // The program-wide generator: uniform 0 .. n-1.
  virtual int32_t Random(int32_t n) = 0;
  // Starts a sound cue. May throw; the tick then ends where it stands.
  virtual void PlayCue(std::string_view name) = 0;
  // Rebuilds the golfer sprite from sheet 1..11, and the find sprite from kind 1..4.
  virtual void SetGolferSheet(int16_t sheet) = 0;
  virtual void SetFindSheet(int16_t kind) = 0;
  // The clean course picture's colour at a point, 0x00BBGGRR; 0xFFFFFFFF outside it.
  virtual uint32_t BackgroundPixel(int x, int y) = 0;
  // The compositor and the iris.
  virtual void RestoreBackground() = 0;
  virtual void DrawScene() = 0;
  virtual void ShowScene() = 0;
  virtual void IrisClose() = 0;
  virtual void IrisOpen() = 0;
  // Asked at the end of every tick; when it answers yes, a tip is drawn and loaded.
  virtual bool TipChangeDue() = 0;
  virtual void LoadTip(int16_t tip) = 0;
};

}  // namespace lw
