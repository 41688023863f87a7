// The saver window as the saver's run sees it: the title screen, the
// course's layout, the picture on the screen, the cue player, the tip memos,
// the frame timer and a monotonic clock, all on the window's components.
#pragma once
#include <QElapsedTimer>

#include "saver/saver_shell.h"

namespace lw {

class TScrnFrm;

class WindowShell : public SaverShell {
public:
  explicit WindowShell(TScrnFrm& frm);

  void Maximize() override;
  void HideCursor() override;
  bool ShowTitleScreen(int seconds) override;
  void ShowCourse() override;
  void LayOut() override;
  void ShowPicture(const gfx::Bitmap& picture, bool irisStep) override;
  void Sleep(std::chrono::milliseconds ms) override;
  void PlayCue(std::string_view name) override;
  void ShowTipTitle(const std::vector<std::string>& lines) override;
  void ShowTipText(const std::string& text) override;
  void ReportError(std::exception_ptr error) override;
  int64_t NowMs() override;
  void StopTimer() override;
  void StartTimer() override;

private:
  bool Ended() const;

  TScrnFrm& frm_;
  QElapsedTimer clock_;
};

}  // namespace lw
