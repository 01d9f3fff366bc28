// What every component of the shell works with. ShellRoot owns the one instance, which outlives them all.
#pragma once

#include <functional>

#include "display/Stage.h"
#include "platform/Platform.h"
#include "storage/LevelBands.h"
#include "storage/LevelNumber.h"
#include "storage/ProgressRecord.h"
#include "ui/AskPanel.h"
#include "ui/ClassSpace.h"
#include "ui/HostedLevel.h"
#include "ui/LanguageChoice.h"
#include "ui/Layers.h"
#include "ui/Screens.h"
#include "ui/Sounds.h"

namespace quorrel {

struct ShellContext {
  // Throws LoadError if the shell's own layout cannot be loaded.
  ShellContext(Stage& shownOn, Platform& device) : stage(shownOn), platform(device) {}

  Stage& stage;
  Platform& platform;

  // Holds only the launch defaults until Screen::DeclareState, so constructors should not keep what they read.
  ProgressRecord record{*platform.storage};
  LevelBands bands{*platform.storage, record};

  Screens screens;
  ClassSpace classes{stage, *platform.content};
  Layers layers{stage};
  Sounds sounds{*platform.audio, classes, record};
  LanguageChoice language{stage, record};
  AskPanel ask{*this};

  int ssst = 0;                  // the number of the chosen level; 0 on the catalogue
  HostedLevel* level = nullptr;  // set exactly while a level is hosted

  // The handling of going to the background and of coming back, which a full-screen advert runs as well.
  std::function<void()> deActivate = [] {};
  std::function<void()> continueFun = [] {};
};

}  // namespace quorrel
