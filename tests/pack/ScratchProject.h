// A project with a tiny kit of its own, in which a test writes documents and packs them.
#pragma once

#include <gmock/gmock.h>

#include "display/LvxFile.h"
#include "display/Picture.h"
#include "pack/Package.h"
#include "support/ScratchFolder.h"

namespace quorrel::pack {

// Base for tests that pack documents. gtest constructs a new fixture for each test, so files
// written and pictures baked in one test are not there in the next.
class ScratchProject : public testing::Test {
 protected:
  ScratchProject() {
    write("art/palette.yaml", "wood: '#86522c'");
    write("art/light/vignette.svg", "<svg/>");
    // Centred on its origin: at its default width of 40 it spans -20 to 20, which tests on overlap
    // rely on.
    write("art/block.svg", R"(<svg><params w="40" h="40"/><box x="{-w/2}" y="{-h/2}" w="{w}" h="{h}"/>
      <rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" fill="{lit(wood)}"/></svg>)");
    write("art/chest.svg", R"(<svg><box x="-50" y="-30" w="100" h="60"/><part src="block" w="100" h="60"/>
      <slot name="inside" w="20" h="20" data-during="50%-100%"/>
      <g data-name="lid" data-keys="0%: ; 100%: x=10 rotate=30"><part src="block" h="10"/></g></svg>)");
  }

  Path write(const std::string& name, const std::string& text) {
    writeFile(project.root / name, text);
    return project.root / name;
  }

  // Replaces panels/test.yaml on each call and overwrites the count in baked. The result is read
  // back from the packed bytes, so tests see what a reader of the file would.
  LvxFilePtr packPanel(const std::string& yaml) {
    Package package(project, write("panels/test.yaml", yaml));
    baked = package.bake();
    return LvxFile::load(package.bytes());
  }

  // Breadth first, the root included. The loop goes by index because push_back may move the
  // vector's storage. The pointers lead into the root's tree and are valid only as long as it is.
  static std::vector<const ClipDefinition*> allClips(const ClipDefinition& root) {
    std::vector<const ClipDefinition*> clips{&root};
    for (std::size_t i = 0; i < clips.size(); ++i) {
      for (const ClipDefinition& child : clips[i]->children) clips.push_back(&child);
    }
    return clips;
  }

  static const ClipDefinition* named(const ClipDefinition& root, const std::string& name) {
    const auto clips = allClips(root);
    const auto found = std::ranges::find(clips, name, &ClipDefinition::name);
    return found == clips.end() ? nullptr : *found;
  }

  // Must stay above project, whose initialiser takes its paths from it.
  ScratchFolder folder;
  Project project{folder.path(), folder / "build"};
  int baked = 0;
};

}  // namespace quorrel::pack
