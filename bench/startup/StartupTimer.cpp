// Times the start-up of two programs, runs alternating (A B B A …, so that neither always
// goes first), each from fork and exec until the process has ended, and reads each run's peak
// resident memory from the kernel (wait4's ru_maxrss, the figure /usr/bin/time -v reports).
// The programs are bench builds that end at their first shown window.
//
//   kansu_startup_timer [--runs N] [--warmup N] [--summary FILE] NAME=PROGRAM NAME=PROGRAM
//
// The first program is measured against the second; the medians, the two ratios and the goals
// go to standard output and, as Markdown, to FILE.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/Stats.h"

namespace {

using kansu::bench::GoalMet;
using kansu::bench::Median;
using kansu::bench::Quantile;

// The program against the bare window: its start at most a fifth slower, its peak memory at
// most a quarter more.
constexpr double kTimeGoal = 1.2;
constexpr double kMemoryGoal = 1.25;
constexpr unsigned kRunTimeoutSeconds = 30;  // a program that never shows a window

struct Program {
  std::string name;
  std::string path;
  std::vector<double> ms;       // exec to the end of the process
  std::vector<double> peakKiB;  // peak resident memory
};

// One run: false, with a message, when the program did not end by itself with code 0.
bool RunOnce(Program& program, bool keep) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return false;
  }
  if (child == 0) {
    alarm(kRunTimeoutSeconds);  // survives the exec and ends a program that hangs
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    std::perror(program.path.c_str());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("wait4");
      return false;
    }
  }
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "kansu_startup_timer: %s did not end with code 0 (status %d)\n",
                 program.path.c_str(), status);
    return false;
  }
  if (keep) {
    program.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    program.peakKiB.push_back(static_cast<double>(usage.ru_maxrss));  // KiB on Linux
  }
  return true;
}

Program ParseProgram(const char* argument) {
  const char* equals = std::strchr(argument, '=');
  if (!equals) {
    std::fprintf(stderr, "kansu_startup_timer: expected NAME=PROGRAM, got %s\n", argument);
    std::exit(2);
  }
  return Program{std::string(argument, equals), std::string(equals + 1), {}, {}};
}

void Report(std::FILE* out, const Program& tested, const Program& yardstick) {
  const double timeRatio = Median(tested.ms) / Median(yardstick.ms);
  const double memoryRatio = Median(tested.peakKiB) / Median(yardstick.peakKiB);
  std::fprintf(out,
               "| program | runs | exec to first shown window, median (10 %% … 90 %%) | peak "
               "resident memory, median |\n|---|---|---|---|\n");
  for (const Program* program : {&tested, &yardstick}) {
    std::fprintf(out, "| %s | %zu | %.1f ms (%.1f … %.1f) | %.1f MiB |\n", program->name.c_str(),
                 program->ms.size(), Median(program->ms), Quantile(program->ms, 0.1),
                 Quantile(program->ms, 0.9), Median(program->peakKiB) / 1024);
  }
  std::fprintf(out, "\n| ratio, %s ÷ %s | median | goal | |\n|---|---|---|---|\n",
               tested.name.c_str(), yardstick.name.c_str());
  std::fprintf(out, "| time to first shown window | %.2f | ≤ %.2g | %s |\n", timeRatio,
               kTimeGoal, GoalMet(timeRatio <= kTimeGoal));
  std::fprintf(out, "| peak resident memory | %.2f | ≤ %.3g | %s |\n", memoryRatio,
               kMemoryGoal, GoalMet(memoryRatio <= kMemoryGoal));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 40;
  int warmup = 4;
  std::string summary;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (argument == "--warmup" && i + 1 < argc) {
      warmup = std::atoi(argv[++i]);
    } else if (argument == "--summary" && i + 1 < argc) {
      summary = argv[++i];
    } else {
      programs.push_back(ParseProgram(argv[i]));
    }
  }
  if (programs.size() != 2 || runs < 1) {
    std::fprintf(stderr,
                 "usage: kansu_startup_timer [--runs N] [--warmup N] [--summary FILE] "
                 "NAME=PROGRAM NAME=PROGRAM\n");
    return 2;
  }

  // The first runs fill the page cache and the font caches; they are not kept.
  for (int i = 0; i < warmup; ++i) {
    for (Program& program : programs) {
      if (!RunOnce(program, false)) return 1;
    }
  }
  for (int i = 0; i < runs; ++i) {
    const bool testedFirst = i % 2 == 0;
    Program& first = programs[testedFirst ? 0 : 1];
    Program& second = programs[testedFirst ? 1 : 0];
    if (!RunOnce(first, true) || !RunOnce(second, true)) return 1;
  }

  Report(stdout, programs[0], programs[1]);
  if (!summary.empty()) {
    std::FILE* out = std::fopen(summary.c_str(), "w");
    if (!out) {
      std::perror(summary.c_str());
      return 1;
    }
    Report(out, programs[0], programs[1]);
    std::fclose(out);
  }
  return 0;
}
