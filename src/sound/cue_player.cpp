#include "sound/cue_player.h"

namespace lw::sound {

std::string CueFileName(std::string_view tipPath, std::string_view cue) {
  std::string name;
  name.reserve(tipPath.size() + cue.size() + 4);
  name.append(tipPath).append(cue).append(".wav");
  if (name.size() > 255) name.resize(255);
  return name;
}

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
