// A storage folder that takes nothing: the game goes on, and what was stored before stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/Driver.h"
#include "storage/LevelNumber.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

constexpr int kSample = 25;

// The files in it and below, each by its name and a digest of its bytes.
std::map<std::string, std::size_t> contentsOf(const fs::path& folder) {
  std::map<std::string, std::size_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), folder)] = std::hash<std::string>()(bytes.str());
  }
  return files;
}

void makeReadOnly(const fs::path& folder) {
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms kSearch = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), entry.is_directory() ? kReadOnly | kSearch : kReadOnly);
  }
  fs::permissions(folder, kReadOnly | kSearch);
  // Permissions do not bind the superuser.
  if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
}

void makeFull(const fs::path&) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit room{0, 0};
  setrlimit(RLIMIT_FSIZE, &room);
}

// Plays on in a process of its own, from the saved game to the end and into a relaunch. Its exit status says how far
// it came.
int playOn(const fs::path& folder, void (*spoil)(const fs::path&)) {
  const pid_t player = fork();
  if (player == 0) {
    spoil(folder);
    try {
      Driver game({folder, QUORREL_CONTENT_DIR});
      game.open(kSample, Driver::Opening::Continue);
      game.runScript(R"(
        tap box
        tap box
        background
        foreground
        tap continu
        examine 1
        tap closeBtn
        tap downbtn
        tap zoom2
        tap N1
        tap N3
        tap N3
        tap A.pt1
        tap downbtn
        tap zoom3
        use 2 door
        expect view cong
        restart
        open 25
      )");
      // Nothing of the escape could be stored, and so the game from before it is still there to be continued.
      _exit(game.visible("continuebtn") ? 0 : 2);
    } catch (const std::exception& failure) {
      std::fputs(failure.what(), stderr);
      _exit(1);
    }
  }
  int status = -1;
  waitpid(player, &status, 0);
  return status;
}

TEST(StuckStorage, TheGameGoesOnAndTheOldFilesStay) {
  const std::pair<const char*, void (*)(const fs::path&)> kinds[] = {{"read-only", makeReadOnly}, {"full", makeFull}};
  for (const auto& [kind, spoil] : kinds) {
    SCOPED_TRACE(kind);
    const ScratchFolder data;
    fs::copy_file(QUORREL_CONTENT_DIR "/../fixtures/" + levelFileName(kSample), data / levelFileName(kSample));
    {
      Driver game({data.path(), QUORREL_CONTENT_DIR});
      game.open(kSample, Driver::Opening::New);
      game.runScript("tap zoom1\ntap box\ntap box.pt1\n");
      game.background();
    }
    const auto stored = contentsOf(data.path());
    EXPECT_EQ(playOn(data.path(), spoil), 0);
    EXPECT_EQ(contentsOf(data.path()), stored);
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
    }
    fs::permissions(data.path(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace quorrel
