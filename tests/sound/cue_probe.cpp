// A helper for the sound-server test.
//   cue_probe play TIPPATH CUE      plays one cue through the saver's player,
//                                   waits for its notification, prints timings
//   cue_probe find RECORDING CUEWAV  finds the cue's samples in a recording
//                                   (16-bit little-endian stereo, same rate)
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "sound/cue_player.h"
#include "wave_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

int Play(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  lw::sound::CuePlayer player(argv[2]);
  Clock::time_point called, notified;
  QObject::connect(&player, &lw::sound::CuePlayer::notified, [&] {
    notified = Clock::now();
    // The device keeps playing what it was handed; the saver keeps it open
    // for the run, so stay a moment before closing it.
    QTimer::singleShot(300, &app, [&] { app.quit(); });
  });
  QTimer::singleShot(20000, &app, [&] { app.exit(2); });
  try {
    called = Clock::now();
    player.PlayCue(argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cue_probe: %s\n", e.what());
    return 1;
  }
  const int rc = app.exec();
  if (rc != 0) {
    std::fprintf(stderr, "cue_probe: no notification\n");
    return rc;
  }
  const auto t = player.Times();
  std::printf("start latency %.2f ms, last sample to notification %.2f ms, played %.1f ms\n",
              Ms(called, t.firstSample), Ms(t.lastSample, notified), Ms(t.firstSample, t.lastSample));
  return 0;
}

// The cue must appear whole and in order in both channels, each sample
// within a step or two of the file's. A loaded machine may make the server
// run dry for a moment; the silence it inserts then is allowed (and
// reported), a changed or missing sample is not.
bool Near(int a, int b) { return std::abs(a - b) <= 2; }

int Find(char** argv) {
  const auto rec = lwtest::S16Samples(lwtest::ReadFile(argv[2]));
  const auto wave = lwtest::ParseWave(lwtest::ReadFile(argv[3]));
  if (!wave || wave->channels != 1 || wave->bits != 16) {
    std::fprintf(stderr, "cue_probe: %s is no 16-bit mono wave\n", argv[3]);
    return 1;
  }
  const auto cue = lwtest::S16Samples(wave->data);
  const size_t frames = rec.size() / 2;
  size_t lead = 0;  // the cue's first clearly audible sample
  while (lead < cue.size() && std::abs(cue[lead]) < 2000) ++lead;
  if (lead == cue.size()) return 1;
  for (size_t at = lead; at < frames; ++at) {
    if (!Near(rec[2 * at], cue[lead])) continue;
    size_t r = at - lead, gap = 0, i = 0;
    for (; i < cue.size() && r < frames; ++r) {
      if (Near(rec[2 * r], cue[i]) && Near(rec[2 * r + 1], cue[i])) {
        ++i;
      } else if (rec[2 * r] == 0 && rec[2 * r + 1] == 0 && i > lead && gap < 4410) {
        ++gap;
      } else {
        break;
      }
    }
    if (i == cue.size()) {
      std::printf("found all %zu samples of the cue at frame %zu of %zu, %zu frames of inserted silence\n",
                  cue.size(), at - lead, frames, gap);
      return 0;
    }
  }
  std::fprintf(stderr, "cue_probe: the cue is not in the recording (%zu frames)\n", frames);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 4 && mode == "play") return Play(argc, argv);
  if (argc == 4 && mode == "find") return Find(argv);
  std::fprintf(stderr, "usage: cue_probe play TIPPATH CUE | cue_probe find RECORDING CUEWAV\n");
  return 2;
}
