// Where a level's walkthrough and solution links lead. A link with a scheme stands as it is; a bare name such as
// "walkthrough" or "solution-2" is one of the level's own pages, which the build makes from its walkthrough and
// installs with the content, or which the setting "page_links" places elsewhere.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace quorrel {

// Empty, which opens nothing and costs nothing, for a name that is not plain or a page that is missing.
std::string pageLink(const Platform& platform, int level, const std::string& link, const std::string& locale);

// The name of the page of the puzzle that solution video `video` shows.
std::string solutionPage(int video);

}  // namespace quorrel
