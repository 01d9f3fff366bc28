/*
 * Turns a link into an address: one with a colon passes through unchanged, and a plain name is
 * filled into the configured pattern or, without a pattern, looked up among the packaged pages.
 */
#include "levelflow/PageLinks.h"

#include <algorithm>
#include <cctype>

namespace quorrel {
namespace {

// Dots, slashes and capitals fail, so an accepted name stays a single part of the path.
bool plainName(const std::string& text) {
  return !text.empty() && text.size() <= 64 && std::ranges::all_of(text, [](char c) {
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-';
  });
}

void replaceAll(std::string& text, const std::string& field, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the field is not
  // replaced again.
  for (std::size_t at = 0; (at = text.find(field, at)) != text.npos; at += value.size()) {
    text.replace(at, field.size(), value);
  }
}

}  // namespace

std::string pageLink(const Platform& platform, int level, const std::string& link, const std::string& locale) {
  if (link.find(':') != link.npos) return link;
  if (!plainName(link)) return {};
  std::string address = platform.settings.text("page_links");
  if (address.empty()) {
    const std::string folder = "pages/" + std::to_string(level) + "/" + link;
    const std::string page = platform.content->linkTo(folder + "." + locale + ".html");
    // For level 12, link solution-3 and locale de, pages/12/solution-3.de.html is tried first,
    // then the .en.html page.
    return page.empty() ? platform.content->linkTo(folder + ".en.html") : page;
  }
  replaceAll(address, "{level}", std::to_string(level));
  replaceAll(address, "{page}", link);
  replaceAll(address, "{locale}", locale);
  return address;
}

std::string solutionPage(int video) {
  return "solution-" + std::to_string(video);
}

}  // namespace quorrel
