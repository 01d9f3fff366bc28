// The real program, killed while it stores a game, and launched again on what it left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include "drive/Driver.h"

#include "platform/Json.h"
#include "storage/LevelNumber.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

constexpr int kSample = 25;
// Counts launches. The first three are left to finish their save, to time it.
constexpr int kKills = 200;

// build/drive on a data folder, asked one command at a time.
class DriveProcess {
 public:
  explicit DriveProcess(const std::string& dataFolder) {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      // The child closes the pipe ends it started with, as its standard input and output now stand
      // for them.
      for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
      execl(QUORREL_DRIVE, QUORREL_DRIVE, "--data", dataFolder.c_str(), nullptr);
      // Reached only if execl fails. _exit leaves out the exit handlers and stream buffers copied
      // from the test process.
      _exit(127);
    }
    close(input[0]);
    // Were this end left open here, answer() would never see the end of the output after the child
    // dies.
    close(output[1]);
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
  }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  ~DriveProcess() {
    // No orderly exit, so nothing is stored on the way out. After killNow() the process still
    // awaits waitpid, so its pid cannot have passed to another.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    fclose(commands_);
    fclose(answers_);
  }

  void send(const std::string& command) {
    fputs((command + "\n").c_str(), commands_);
    // A stream on a pipe is buffered: without the flush the command could stay here while answer()
    // waits for its reply.
    fflush(commands_);
  }
  Json answer() {
    std::string line;
    for (int c; (c = fgetc(answers_)) != EOF && c != '\n';) line += static_cast<char>(c);
    const Json answer = parseJson(line);
    if (!answer.value("ok", false)) throw std::runtime_error("drive answered '" + line + "'");
    return answer;
  }
  Json ask(const std::string& command) {
    send(command);
    return answer();
  }
  void killNow() { kill(pid_, SIGKILL); }

 private:
  pid_t pid_;
  FILE* commands_;
  FILE* answers_;
};

// What a continued game must keep: its view, its flags and its items. Its time passes, and the meter's figure is
// counted again from the flags.
Json gameOf(const Json& state) {
  Json kept = state["record"];
  for (const char* passing : {"timeCount", "pcount"}) kept.erase(passing);
  return {{"coins", state["coins"]}, {"view", state["view"]}, {"items", state["items"]}, {"record", kept}};
}

// Each launch must find exactly the last game known to be stored or the one being stored when the
// kill came, never a mixture.
TEST(KilledSave, EachLaunchFindsTheOldGameOrTheNewOne) {
  const ScratchFolder data;
  std::filesystem::copy_file(QUORREL_CONTENT_DIR "/../fixtures/" + levelFileName(kSample),
                             data / levelFileName(kSample));
  Json stored;
  {
    DriveProcess first(data.path());
    for (const char* command : {"open 25 new", "tap zoom1", "tap box", "tap box.pt1"}) first.ask(command);
    first.ask("background");
    stored = gameOf(first.ask("state"));
  }
  ASSERT_EQ(stored["items"], Json::array({1}));
  // No save has been cut short yet, so the first launch has only one game it may find.
  Json storing = stored;

  std::mt19937 random(9);
  std::chrono::microseconds longestSave{0};
  int newer = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    DriveProcess game(data.path());
    game.ask("open 25 continue");
    const Json found = gameOf(game.ask("state"));
    ASSERT_TRUE(found == stored || found == storing)
        << "from the old: " << Json::diff(stored, found) << "\nfrom the new: " << Json::diff(storing, found);
    newer += found != stored;
    // The box opens and shuts in turn, and so each game differs from the one before.
    game.ask("tap box");
    // What was found is now the old game, whichever of the two it was, and the state after the tap
    // is the new one.
    stored = found;
    storing = gameOf(game.ask("state"));
    // If both were equal, a launch could not show which of them it found.
    ASSERT_NE(storing, stored);

    const auto start = std::chrono::steady_clock::now();
    game.send("background");
    if (kill < 3) {
      game.answer();
      longestSave = std::max(
          longestSave, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
      continue;
    }
    // Waits between 0 and 1.2 times the longest timed save, so that kills fall before, during and
    // just after the storing: with 10 ms measured, up to 12 ms.
    std::this_thread::sleep_for(longestSave * std::uniform_real_distribution(0.0, 1.2)(random));
    game.killNow();
  }
  // More than 20 of the 200 launches must find the new game; the three unhurried saves can supply
  // only three of these.
  EXPECT_GT(newer, kKills / 10) << "it was killed too early to show anything";
}

}  // namespace
}  // namespace quorrel
