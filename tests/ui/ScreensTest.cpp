/*
 * Checks the order in which handlers run when one of them asks for another screen.
 */
#include "ui/Screens.h"

#include <gtest/gtest.h>

#include <string>

namespace quorrel {
namespace {

TEST(Screens, AChangeAskedForDuringAnEntryWaitsForItsEnd) {
  Screens screens;
  std::string steps;
  screens.onEnter(Screen::Catalogue, [&] { screens.go(Screen::LevelPage); });
  screens.onEnter(Screen::Catalogue, [&] { steps += screens.current() == Screen::Catalogue ? "rest " : "late "; });
  screens.onLeave(Screen::Catalogue, [&] { steps += "leave "; });
  screens.onEnter(Screen::LevelPage, [&] { steps += "page"; });
  screens.go(Screen::Catalogue);
  // The level page is already current by now, so this call adds no second "page" to the steps.
  screens.go(Screen::LevelPage);
  EXPECT_EQ(steps, "rest leave page");
}

}  // namespace
}  // namespace quorrel
