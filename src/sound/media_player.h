// The saver window's media player: close, file name, open, play, and a
// notification when the playback started last has ended.
#pragma once
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "sound/audio_output.h"

namespace lw::sound {

// How long a cue lasts for its notification when it cannot be heard: the
// file's length where its header can be read, otherwise 10 seconds.
double NominalLengthMs(const std::string& nativePath);

class MediaPlayer : public QObject {
  Q_OBJECT
public:
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Stops what plays; its notification, and any one still pending, is dropped.
  void Close();
  void SetFileName(std::string name);
  const std::string& FileName() const { return fileName_; }
  // Loads FileName() and converts it for the device, opening the device on
  // first use. Throws lw::EMCIDeviceError: "no sound device: ..." the first
  // time there is no device (later opens are then silent and raise nothing),
  // or a text naming the file when it cannot be played.
  void Open();
  // Starts the opened sound from its beginning and returns at once; the
  // samples go to the output, which lets them go when they have played. Never
  // throws; a sound that cannot be played notifies after its nominal length.
  void Play();

  // When the samples of the last playback reached the device.
  PlaybackTimes Times() const { return output_.Times(); }
  // Whether the samples of a cue are held: from its open until it ends.
  bool HoldsSamples() const { return opened_ || output_.HoldsSamples(); }

signals:
  void Notify();

private:
  void PlaybackEnded(uint64_t id);
  void NotifyLater(double ms);

  enum class Device { Untried, Open, Absent };
  Device device_ = Device::Untried;
  AudioOutput output_;
  std::string fileName_;
  std::string nativePath_;
  std::shared_ptr<const std::vector<uint8_t>> opened_;
  double nominalMs_ = 0.0;
  uint64_t id_ = 0;  // the playback a notification may belong to
  QTimer stand_in_;  // the notification of a cue that could not be heard
};

}  // namespace lw::sound
