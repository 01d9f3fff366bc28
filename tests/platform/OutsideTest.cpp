/*
 * Checks that a link reaches the system's opener whole, by making a scratch folder with a
 * recording script the entire search path.
 */
#include "platform/desktop/Outside.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/desktop/Folder.h"
#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

TEST(Outside, TheOpenerGetsALinkAsOneArgumentThatNoShellHasRead) {
  const ScratchFolder scratch;
  Folder folder(scratch.path());
  // A shell would run the part in brackets and split the link at the semicolon and the ampersand.
  const std::string link = "https://example.com/$(echo${IFS}run);a&b", searchPath = getenv("PATH");
  setenv("PATH", scratch.path().c_str(), 1);
  EXPECT_FALSE(openWithSystem(link)) << "there is no opener yet";

  // The script ends each argument with a bar, so one bar means one argument.
  folder.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > " + scratch / "arguments");
  std::filesystem::permissions(scratch / "xdg-open", std::filesystem::perms::owner_all);
  EXPECT_TRUE(openWithSystem(link));
  // The script has to finish before its file is read.
  wait(nullptr);
  EXPECT_EQ(folder.read("arguments"), link + "|");
  setenv("PATH", searchPath.c_str(), 1);
}

}  // namespace
}  // namespace quorrel
