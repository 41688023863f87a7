// PlayCue for the saver window: plays tipPath + cue + ".wav" through the
// window's media player and passes on its end-of-playback notification.
#pragma once
#include <QObject>

#include <string>
#include <string_view>

#include "saver/cue_file.h"
#include "sound/media_player.h"

namespace lw::sound {

using lw::CueFileName;

class CuePlayer : public QObject {
  Q_OBJECT
public:
  explicit CuePlayer(std::string tipPath, QObject* parent = nullptr);

  // Closes what plays, opens the cue's file and starts it; returns once it
  // plays. Throws lw::EMCIDeviceError (see MediaPlayer::Open). A cue started
  // while another plays cuts that one off, and only the new one notifies.
  void PlayCue(std::string_view cue);

  MediaPlayer& Player() { return player_; }

signals:
  // The last cue started has ended (or, when it could not be heard, its
  // nominal length has passed). Delivered on the event loop, never inside
  // PlayCue.
  void notified();

private:
  std::string tipPath_;
  MediaPlayer player_;
};

}  // namespace lw::sound
