/*
 * Runs a folder of named files, and the store in memory that mirrors it, through the two promises
 * they make: a name cannot lead outside, and a write replaces the old contents wholly or not at
 * all. Most of it happens in one process, on scratch folders. The last two tests fork a child that
 * runs out of room or is killed while it writes, and the parent then reads what is left through
 * the same folder.
 */
#include "platform/desktop/Folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/MemoryStorage.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

TEST(Folder, KeepsReplacesAndMovesAside) {
  const ScratchFolder scratch;
  // None of these three folders exists yet, so the writes below succeed only if they are created
  // on the way.
  Folder folder(scratch / "not/yet/there");
  // The length is given because the literal would otherwise end at its zero byte; all three bytes
  // have to come back.
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(folder.read("save"), std::nullopt);
  ASSERT_TRUE(folder.write("save", "something longer"));
  // The second text is shorter, so the tail of the first would show if the file were overwritten
  // in place without being cut.
  ASSERT_TRUE(folder.write("save", bytes));
  EXPECT_EQ(folder.read("save"), bytes);

  ASSERT_TRUE(folder.moveAside("save"));
  EXPECT_FALSE(folder.exists("save"));
  EXPECT_EQ(folder.read("save.damaged"), bytes);
  EXPECT_TRUE(folder.remove("save.damaged"));
  EXPECT_FALSE(folder.exists("save.damaged"));
}

TEST(Folder, LinksOnlyToFilesThatLieInIt) {
  const ScratchFolder scratch;
  Folder outer(scratch.path()), inner(scratch / "in side");
  outer.write("secret", "kept");
  std::filesystem::create_directories(scratch / "in side/pages/2");
  std::ofstream(scratch / "in side/pages/2/walkthrough.en.html") << "<p>";
  const std::string folder = inner.linkTo("");
  EXPECT_EQ(folder, "file://" + scratch.path() + "/in%20side/");
  EXPECT_EQ(inner.linkTo("pages/2/walkthrough.en.html"), folder + "pages/2/walkthrough.en.html");
  // The file exists in the right place, so each path fails for its form or its target: going up,
  // an empty part, a folder, a missing file, a leading dot, an absolute path or a query.
  for (const char* path : {"../secret", "pages/../../secret", "pages//2/walkthrough.en.html", "pages/2/", "pages/2",
                           "pages/2/missing.html", ".pages", "/etc/passwd", "pages/2/walkthrough.en.html?x"}) {
    EXPECT_EQ(inner.linkTo(path), "") << path;
  }
}

TEST(Folder, NoNameReachesOutside) {
  const ScratchFolder scratch;
  Folder outer(scratch.path()), inner(scratch / "inner");
  outer.write("secret", "kept");
  // This gives the inner folder a file of its own, so that "../secret" leads from a real folder to
  // a real file.
  inner.write("own", "");
  for (const std::string& name : {std::string("../secret"), scratch / "secret", std::string(".."), std::string()}) {
    EXPECT_EQ(inner.read(name), std::nullopt) << name;
    // A call that succeeds ends the chain and fails the test, so passing means that all three were
    // tried and refused.
    EXPECT_FALSE(inner.write(name, "lost") || inner.remove(name) || inner.moveAside(name)) << name;
  }
  EXPECT_EQ(outer.read("secret"), "kept");
}

// Files held in memory take the same names as a folder, and outlast the storage over them as a folder does.
TEST(MemoryStorage, TakesAFoldersNamesAndOutlivesALaunch) {
  MemoryStorage::Files files;
  {
    MemoryStorage storage(files);
    for (const char* name : {"../secret", "sub/file", "back\\slash", ".hidden", ""}) {
      EXPECT_FALSE(storage.write(name, "lost")) << name;
    }
    EXPECT_TRUE(storage.write("save", "kept"));
  }
  EXPECT_EQ(MemoryStorage(files).read("save"), "kept");
  EXPECT_EQ(files.size(), 1U);
}

TEST(Folder, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
  const ScratchFolder scratch;
  Folder folder(scratch.path());
  folder.write("save", "old");
  const pid_t writer = fork();
  if (writer == 0) {
    // Growing past the limit raises this signal, which would end the child. Ignored, it lets the
    // write fail with an error instead: 1000 bytes against a limit of 100.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{100, 100};
    setrlimit(RLIMIT_FSIZE, &room);
    // The child leaves with 0 if write reported the failure, and skips the exit handlers it
    // inherited from the test process.
    _exit(folder.write("save", std::string(1000, 'n')) ? 1 : 0);
  }
  int status = -1;
  waitpid(writer, &status, 0);
  EXPECT_EQ(status, 0) << "the failure was not reported";
  EXPECT_EQ(folder.read("save"), "old");
}

TEST(Folder, AKilledWriterLeavesAWholeFile) {
  const ScratchFolder scratch;
  Folder folder(scratch.path());
  // The versions differ in letter and in length, so a cut or mixed file equals neither.
  const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
  folder.write("save", versions[0]);
  for (int round = 0; round < 50; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child writes until it is killed.
    if (writer == 0) {
      // Turn 1 picks versions[1], so the first round begins by replacing versions[0] with
      // something else.
      for (int turn = 1;; ++turn) folder.write("save", versions[turn % 2]);
    }
    // The wait grows from 200 to 6913 microseconds over the rounds, so that the kill lands at
    // different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + round * 137));
    kill(writer, SIGKILL);
    // The child has to be gone before the read, or it could still be changing the file.
    waitpid(writer, nullptr, 0);
    const auto found = folder.read("save");
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
  }
}

}  // namespace
}  // namespace quorrel
