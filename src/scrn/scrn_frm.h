// TScrnFrm: the full-screen window in which the saver runs. It wires its
// components to the input watch and the title screen; the scene fills the
// frame tick and the scene steps of the activation.
#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "saver/settings.h"

class QTimer;

namespace lw {

namespace sound {
class CuePlayer;
}
class DirectView;
class ImageView;
class InputWatch;
class Memo;
class SaverRun;
class WindowShell;

class TScrnFrm : public QWidget {
  Q_OBJECT
public:
  // The settings it plays with: those read at start, whatever the dialog
  // changes later.
  explicit TScrnFrm(const Settings& settings, QWidget* parent = nullptr);
  ~TScrnFrm() override;

  // Shows the window full screen on the primary screen and brings it to the front.
  void Show();

  // The components, in the form's declaration order.
  QTimer* tmrTick;
  ImageView* imgGolfGreen;
  Memo* TipText;
  Memo* TipTitle;
  sound::CuePlayer* MediaPlayer1;
  ImageView* imgTitle;
  Memo* Credits;

  // The saver's run: the scene with its pictures and sprites (imgBack and
  // imgWork live there).
  SaverRun& Scene() { return *run_; }
  // The run's shell: tests show a tip through it as the run does.
  WindowShell& Shell() { return *shell_; }

  // Tests count ticks instead of running the scene.
  void SetTickHook(std::function<void()> hook) { tickHook_ = std::move(hook); }

  const Settings& GetSettings() const { return settings_; }

  QPoint startCursorPos() const;
  bool WatchInstalled() const;

  // As a hack of a screen-saver daemon: the daemon owns the input, so there is
  // no input watch and no cursor hiding; the activation runs when the window
  // is shown, and the window's own size stands for the screen's.
  void SetHackMode(bool on) { hackMode_ = on; }
  bool HackMode() const { return hackMode_; }

  // The screen's size, or in hack mode the window's own.
  QSize ScreenSize() const;

  // Where the pictures go instead of the widgets' paint: a daemon's window
  // in hack mode. Under "/S" on X the window makes its own at show time.
  void SetDirectView(DirectView* view);
  DirectView* Direct() const;

  // Tests seed the generator with a known value instead of the clock.
  static void SetSeedForTesting(std::optional<uint32_t> seed);

signals:
  void activationFinished();  // FormActivate has returned (normally or by an error)
  void saverEnded();          // the input watch has ended the saver

protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

private:
  void FormShow();
  void FormActivate();
  void FormHide();
  void tmrTickTimer();
  void MediaPlayer1Notify();
  void EndSaver();
  void RunActivation();
  void ReleaseSprites();

  const Settings settings_;
  InputWatch* watch_;
  std::unique_ptr<WindowShell> shell_;
  std::unique_ptr<DirectView> direct_;  // on this window, under /S
  std::unique_ptr<SaverRun> run_;
  std::unique_ptr<std::ofstream> trace_;
  std::function<void()> tickHook_;
  bool activatedThisShow_ = false;
  bool activating_ = false;
  bool hackMode_ = false;
};

// The saver window, created at start in both modes.
extern TScrnFrm* scrnFrm;

}  // namespace lw
