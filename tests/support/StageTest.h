// A test fixture: a stage that shows one clip, given as the JSON of its definition.
#pragma once

#include <gtest/gtest.h>

#include "display/Stage.h"
#include "support/LvxParts.h"

namespace quorrel {

class StageTest : public testing::Test {
 protected:
  // The file plays 10 states a second, and has "pictures/half.webp", whose left half is red and right half clear.
  Clip& show(const std::string& definition) {
    Bitmap half(40, 40);
    for (int i = 0; i < 40 * 20; ++i) half.at(i % 20, i / 20) = 0xffff0000;
    const auto file =
        lvxOf(R"({"rate": 10, "texts": {"{0} coins": {"german": "{0} Münzen"}}, "classes": {"C": )" + definition + "}}",
              {{"pictures/half.webp", webpOf(half)}});
    return stage.root().add(stage.make(file, "C", "top"));
  }

  void pass(int milliseconds) { stage.advanceTo(stage.now() + milliseconds); }

  void tap(Point point) {
    stage.pointerDown(point);
    stage.pointerUp(point);
  }

  Stage stage;
};

}  // namespace quorrel
