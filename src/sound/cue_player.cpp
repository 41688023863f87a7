#include "sound/cue_player.h"

namespace lw::sound {

CuePlayer::CuePlayer(std::string tipPath, QObject* parent) : QObject(parent), tipPath_(std::move(tipPath)) {
  connect(&player_, &MediaPlayer::Notify, this, &CuePlayer::notified);
}

void CuePlayer::PlayCue(std::string_view cue) {
  player_.Close();
  player_.SetFileName(CueFileName(tipPath_, cue));
  player_.Open();
  player_.Play();
}

}  // namespace lw::sound
