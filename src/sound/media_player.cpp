#include "sound/media_player.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/io/dospath.h"
#include "platform/errors.h"
#include "platform/io/wave_info.h"

namespace lw::sound {
namespace {
constexpr double kUnreadableMs = 10000.0;
// A cue file larger than this is refused before it is read.
constexpr std::streamoff kMaxFileBytes = 256 << 20;

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw WaveError("there is no such file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw WaveError("the file cannot be read");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw WaveError("the file cannot be read");
  if (size > kMaxFileBytes) throw WaveError("the file is too large for a cue");
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) throw WaveError("the file cannot be read");
  return bytes;
}
}  // namespace

double NominalLengthMs(const std::string& nativePath) {
  const auto ms = WaveDurationMs(nativePath);
  return ms ? *ms : kUnreadableMs;
}

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent),
      // The audio thread only posts: the notification runs on this object's
      // thread, between two events of its loop.
      output_([this](uint64_t id) {
        QMetaObject::invokeMethod(this, [this, id] { PlaybackEnded(id); }, Qt::QueuedConnection);
      }) {
  stand_in_.setSingleShot(true);
  stand_in_.setTimerType(Qt::PreciseTimer);  // never before the cue would have ended
  connect(&stand_in_, &QTimer::timeout, this, &MediaPlayer::Notify);
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Close() {
  ++id_;
  stand_in_.stop();
  opened_.reset();
  output_.Stop();
  output_.PauseIfIdle();
}

void MediaPlayer::SetFileName(std::string name) {
  fileName_ = std::move(name);
  nativePath_ = ResolveDosName(fileName_).string();
}

void MediaPlayer::Open() {
  opened_.reset();
  nominalMs_ = NominalLengthMs(nativePath_);
  if (device_ == Device::Absent) return;  // silent for the rest of the run
  // The file first, the device after: the first cue then starts right after
  // the device opens, before its thread has queued any silence.
  std::string fault;
  try {
    const std::vector<uint8_t> file = ReadWholeFile(nativePath_);
    opened_ = std::make_shared<const std::vector<uint8_t>>(DecodeWave(file.data(), file.size(), AudioOutput::Format()));
  } catch (const WaveError& e) {
    fault = e.what();
  }
  if (device_ == Device::Untried) {
    std::string why;
    device_ = output_.Open(why) ? Device::Open : Device::Absent;
    if (device_ == Device::Absent) {
      opened_.reset();
      NotifyLater(nominalMs_);
      throw EMCIDeviceError("no sound device: " + why);
    }
  }
  if (!fault.empty()) {
    NotifyLater(nominalMs_);
    std::string where = fileName_;
    if (nativePath_ != fileName_) where += " (" + nativePath_ + ")";
    throw EMCIDeviceError("cannot play the sound file " + where + ": " + fault);
  }
}

void MediaPlayer::Play() {
  if (stand_in_.isActive()) return;  // the failed open already stands in
  if (!opened_ || !output_.Start(std::move(opened_), id_)) NotifyLater(nominalMs_);
}

void MediaPlayer::PlaybackEnded(uint64_t id) {
  if (id != id_) return;  // cut off by a later cue
  ++id_;  // at most one notification per playback
  output_.PauseIfIdle();
  emit Notify();
}

void MediaPlayer::NotifyLater(double ms) {
  ++id_;
  stand_in_.start(static_cast<int>(ms + 0.999));
}

}  // namespace lw::sound
