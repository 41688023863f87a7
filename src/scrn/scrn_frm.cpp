#include "scrn/scrn_frm.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <exception>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "platform/runtime.h"
#include "scrn/credits_box.h"
#include "scrn/forms.h"
#include "scrn/image_view.h"
#include "scrn/input_watch.h"
#include "scrn/memo.h"
#include "scrn/resource_pictures.h"
#include "scrn/saver_scene.h"
#include "scrn/saver_layout.h"
#include "scrn/scaling.h"
#include "scrn/screen_covers.h"
#include "scrn/settings_values.h"
#include "scrn/tip_memos.h"
#include "scrn/title_screen.h"
#include "sound/cue_player.h"

namespace lw {

TScrnFrm* scrnFrm = nullptr;

TScrnFrm::TScrnFrm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("scrnFrm");
  setWindowTitle("Linkwise");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  setMouseTracking(true);

  tmrTick = new QTimer(this);
  connect(tmrTick, &QTimer::timeout, this, &TScrnFrm::tmrTickTimer);

  imgGolfGreen = new ImageView(this);
  imgGolfGreen->hide();

  TipText = new Memo(this);
  TipText->resize(600, 104);  // six lines of the panel font: the longest text tipc allows
  TipText->hide();
  TipTitle = new Memo(this);
  TipTitle->resize(600, 32);
  TipTitle->hide();
  StyleTipMemos(TipTitle, TipText);

  MediaPlayer1 = new sound::CuePlayer(tipPath, this);
  connect(MediaPlayer1, &sound::CuePlayer::notified, this, &TScrnFrm::MediaPlayer1Notify);

  scene_ = std::make_unique<SaverScene>(SaverScene::Parts{tmrTick, imgGolfGreen, TipTitle, TipText, MediaPlayer1});
  imgGolfGreen->SetPicture(scene_->CourseImage());

  imgTitle = new ImageView(this);
  imgTitle->SetPicture(ResourcePicture("TITLE"));
  imgTitle->hide();

  Credits = new Memo(this);
  SetUpCredits(Credits);
  Credits->hide();

  watch_ = new InputWatch(this, [this] { EndSaver(); });
  new ScreenCovers(this);  // black on every other screen while shown
}

TScrnFrm::~TScrnFrm() {
  // The covers watch this window's events; they must go while it is still a
  // TScrnFrm, not from the base class's destructor. So must the input watch.
  qDeleteAll(findChildren<ScreenCovers*>(QString(), Qt::FindDirectChildrenOnly));
  watch_->Remove();
  ReleaseSprites();
  tmrTick->stop();
  if (scrnFrm == this) scrnFrm = nullptr;
}

void TScrnFrm::Show() {
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) {
    setScreen(primary);
    setGeometry(primary->geometry());
  }
  showFullScreen();
  raise();
  activateWindow();
}

QPoint TScrnFrm::startCursorPos() const { return watch_->StartCursorPos(); }
bool TScrnFrm::WatchInstalled() const { return watch_->Installed(); }

QSize TScrnFrm::ScreenSize() const {
  if (hackMode_) return size();
  const QScreen* s = screen();
  return s ? s->geometry().size() : size();
}

void TScrnFrm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TScrnFrm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (!e->spontaneous()) FormHide();
}

void TScrnFrm::closeEvent(QCloseEvent* e) {
  e->accept();
  FormClosed(this);
}

bool TScrnFrm::event(QEvent* e) {
  const bool r = QWidget::event(e);
  // The first activation of each show runs FormActivate; activation that
  // comes back later (when an error box closes) does not.
  if (e->type() == QEvent::WindowActivate && isVisible() && !activatedThisShow_) {
    activatedThisShow_ = true;
    RunActivation();
  }
  return r;
}

void TScrnFrm::FormShow() {
  const QPoint startCursorPos = QCursor::pos(screen());
  tmrTick->setInterval(100);
  tmrTick->start();
  if (!hackMode_) watch_->Install(startCursorPos);
  activatedThisShow_ = false;
  if (hackMode_) {
    // No window manager activates a hack's window.
    QTimer::singleShot(0, this, [this] {
      if (isVisible() && !activatedThisShow_) {
        activatedThisShow_ = true;
        RunActivation();
      }
    });
  }
}

void TScrnFrm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!hackMode_) return;
  // The daemon's window changed size: the title or the course moves with it.
  if (imgTitle->isVisible()) {
    const TitleLayout t = LayOutTitle(ScreenSize(), Credits->size());
    imgTitle->move(t.title);
    Credits->move(t.credits);
  }
  if (imgGolfGreen->isVisible()) LayOut();
}

void TScrnFrm::FormHide() {
  watch_->Remove();
  tmrTick->stop();
  unsetCursor();
  // The window under a test run becomes active again.
  QWidget* main = MainForm();
  if (main && main != this && main->isVisible()) main->activateWindow();
}

void TScrnFrm::RunActivation() {
  activating_ = true;
  watch_->Pause();
  auto finish = [this] {
    activating_ = false;
    emit activationFinished();
    watch_->Resume();
  };
  try {
    FormActivate();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TScrnFrm::FormActivate() {
  if (!hackMode_) {
    setWindowState(windowState() | Qt::WindowFullScreen);
    ApplyScreenScale(*this, ScreenSize());  // a hack's view scales the whole window instead
  }
  HideCursor();
  ShowTitleScreen(6);
  if (!isVisible() || Terminating()) return;  // ended during the title
  ShowCourse();
  LayOut();
  LoadFirstTip();
  SizeWorkImages();
  CopyBackground();
  PlayWithBadness50();
  ResetScene();
  CreateSprites();
}

void TScrnFrm::HideCursor() {
  if (!hackMode_) setCursor(Qt::BlankCursor);
}

void TScrnFrm::ShowTitleScreen(int seconds) {
  lw::ShowTitleScreen(imgTitle, Credits, ScreenSize(), seconds,
                      [this] { return !isVisible() || Terminating(); });
}

void TScrnFrm::ShowCourse() {
  imgGolfGreen->show();
  TipTitle->show();
  TipText->show();
}

void TScrnFrm::LayOut() {
  const CourseLayout l = LayOutCourse(ScreenSize(), imgGolfGreen->size(), TipTitle->size());
  imgGolfGreen->move(l.green);
  TipTitle->move(l.tipTitle);
  TipText->move(l.tipText);
  TipTitle->raise();
  TipText->raise();
}

void TScrnFrm::LoadFirstTip() { scene_->LoadFirstTip(); }

void TScrnFrm::SizeWorkImages() {}  // imgBack and imgWork take imgGolfGreen's size with the copy

void TScrnFrm::CopyBackground() { scene_->CopyBackground(); }

void TScrnFrm::PlayWithBadness50() { pudgettBadness = 50; }

void TScrnFrm::ResetScene() { scene_->PrepareScene(); }

void TScrnFrm::CreateSprites() { scene_->CreateSprites(); }

void TScrnFrm::ReleaseSprites() {
  if (scene_) scene_->ReleaseSprites();
}

void TScrnFrm::tmrTickTimer() {
  if (activating_) return;  // no tick before the activation has returned
  try {
    if (tickHook_) {
      tickHook_();
    } else {
      scene_->Tick();
    }
  } catch (...) {
    // The error box comes from an event of its own: a timer does not fire
    // again while its handler is still running, and the scene must go on
    // ticking under the box.
    QMetaObject::invokeMethod(
        this, [e = std::current_exception()] { std::rethrow_exception(e); }, Qt::QueuedConnection);
  }
}

void TScrnFrm::MediaPlayer1Notify() { scene_->Notify(); }

void TScrnFrm::EndSaver() {
  ReleaseSprites();
  emit saverEnded();
  close();
}

}  // namespace lw
