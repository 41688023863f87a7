// The scene driver's traces are the scene's contract: these hashes were taken
// from linkwise-sim before the saver's run moved into a core of its own, and
// every later change to the run, the scene or the compositor must keep them.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QString>

namespace lw::sim {
namespace {

TEST(GoldenTrace, TwentyThousandTicksOfFourSeedsKeepTheirBytes) {
  const struct {
    const char* seed;
    const char* sha256;
  } cases[] = {
      {"1", "657e5031cce24df1587772a9d9ea8a36e42d8c0acfe0fce6bea6e6af52c84b62"},
      {"2", "19b2d09f33e23517c6d89b8f5a671aaf1c2118ea87ab2580c242a5f085f599e9"},
      {"3", "dd174415a48c89f6960268b4ccfa533a3da05a9dfda077fd8e4f0de50c5242cd"},
      {"4294967295", "6958007fc775fb6d6a8104d5f8a78d11c5fcb48c37b8a55d62f6055445319696"},
  };
  for (const auto& c : cases) {
    QProcess sim;
    sim.start(LINKWISE_SIM, {"--seed", c.seed, "--ticks", "20000", "--trace", "-"});
    ASSERT_TRUE(sim.waitForStarted());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (sim.state() != QProcess::NotRunning || sim.bytesAvailable() > 0) {
      if (!sim.waitForReadyRead(60000) && sim.state() != QProcess::NotRunning) break;
      hash.addData(sim.readAllStandardOutput());
    }
    sim.waitForFinished(60000);
    hash.addData(sim.readAllStandardOutput());
    EXPECT_EQ(sim.exitCode(), 0) << "seed " << c.seed;
    EXPECT_EQ(hash.result().toHex().toStdString(), c.sha256) << "seed " << c.seed;
  }
}

}  // namespace
}  // namespace lw::sim
