// A random pupil on the real window: thousands of clicks, drags, typed texts and automatic
// runs with actions in their pauses, the window checked after every one of them.
//
//   KANSU_SOAK_ACTIONS  how many actions (20 000 unless set)
//   KANSU_SOAK_SEED     the seed of the random pupil (a fixed one unless set)
//   KANSU_SOAK_REPLAY   a file holding a journal of actions, done instead of random ones
//   KANSU_SOAK_JOURNAL  a file to write the journal to, also when nothing went wrong
//
// A fault prints the seed and the journal of every action up to it, and writes the journal
// to soak-journal.txt in the working folder, so that it can be replayed.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Journal.h"
#include "PupilDriver.h"
#include "PupilSource.h"
#include "RunningForm.h"
#include "Watchdog.h"

namespace kansu::soak {
namespace {

constexpr int kDefaultActions = 20000;
constexpr std::uint64_t kDefaultSeed = 20260608;
// No single action, and no pause of a run, may take longer than this.
constexpr std::chrono::seconds kAnswerWithin{30};
// Where a fault or a hang leaves the journal, in the working folder.
constexpr const char* kJournalFile = "soak-journal.txt";

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return otherwise;
  return std::stoull(text);
}

std::string ReadFile(const char* path) {
  std::ifstream file(path);
  if (!file) throw std::invalid_argument(std::string("cannot read ") + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Mouse events beyond the window's edges are what this test means to send.
QtMessageHandler earlierHandler = nullptr;
void QuietAboutPointsOffTheWindow(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
  if (message.contains("occurs outside target window")) return;
  // The offscreen platform's remark on every change of the window's size.
  if (message.contains("does not support propagateSizeHints")) return;
  if (earlierHandler != nullptr) earlierHandler(type, context, message);
}

TEST(Soak, ARandomPupilCannotBreakTheWindow) {
  const std::uint64_t seed = FromEnvironment("KANSU_SOAK_SEED", kDefaultSeed);
  const int count = static_cast<int>(FromEnvironment("KANSU_SOAK_ACTIONS", kDefaultActions));
  const char* replay = std::getenv("KANSU_SOAK_REPLAY");
  const bool replaying = replay != nullptr && *replay != '\0';
  if (replaying) {
    std::printf("soak: replaying the journal in %s\n", replay);
  } else {
    std::printf("soak: seed %llu, %d actions (KANSU_SOAK_SEED, KANSU_SOAK_ACTIONS)\n",
                static_cast<unsigned long long>(seed), count);
  }
  std::fflush(stdout);

  earlierHandler = qInstallMessageHandler(QuietAboutPointsOffTheWindow);
  test::RunningForm window;
  Journal journal;
  std::unique_ptr<PupilSource> pupil;
  if (replaying) {
    pupil = std::make_unique<ReplayedPupil>(ParseJournal(ReadFile(replay)));
  } else {
    pupil = std::make_unique<RandomPupil>(
        seed, count, [&window](QPoint at) { return PressReachesBoard(window, at); });
  }
  const std::string origin =
      replaying ? std::string("replayed from ") + replay : "seed " + std::to_string(seed);
  Watchdog watchdog(kAnswerWithin, [&] {
    const std::string text = journal.TextIfFree();
    std::ofstream(kJournalFile) << text << '\n';
    std::fprintf(stderr,
                 "soak: the window gave no answer for %lld s (%s); the actions so far, also in "
                 "%s:\n%s\n",
                 static_cast<long long>(kAnswerWithin.count()), origin.c_str(), kJournalFile,
                 text.c_str());
    std::fflush(stderr);
  });

  const auto start = std::chrono::steady_clock::now();
  PupilDriver driver(window, *pupil, journal, watchdog);
  const std::optional<std::string> fault = driver.Run();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  qInstallMessageHandler(earlierHandler);

  const PupilDriver::Tally& tally = driver.Counts();
  std::printf(
      "soak: %d actions in %.1f s: %d of them in %d pauses of %d runs (%d to P's end, %d "
      "stopped, %d stops withdrawn); %d clicks on disabled buttons, %d drops, %d cancelled "
      "drags\n",
      tally.actions, seconds, tally.nested, tally.pausesServed, tally.runs, tally.runsToTheEnd,
      tally.runs - tally.runsToTheEnd, tally.stopsWithdrawn, tally.disabledClicks, tally.drops,
      tally.cancelledDrags);
  static const char* const kKinds[] = {"clicks",      "check boxes", "read-out texts",
                                       "speed texts", "drags",       "runs"};
  for (int kind = 0; kind < 6; ++kind) {
    std::printf("soak:   %6d %-14s %6.1f s\n", tally.byKind[kind], kKinds[kind],
                tally.secondsByKind[kind]);
  }
  const std::string text = journal.Text();
  if (const char* keep = std::getenv("KANSU_SOAK_JOURNAL"); keep != nullptr && *keep != '\0') {
    std::ofstream(keep) << text << '\n';
  }
  if (fault) {
    std::ofstream(kJournalFile) << text << '\n';
    ADD_FAILURE() << "soak fault (" << origin << "): " << *fault << "\nThe actions (also in "
                  << kJournalFile << "; replay with KANSU_SOAK_REPLAY=" << kJournalFile << "):\n"
                  << text;
  }
}

}  // namespace
}  // namespace kansu::soak
