// The app's private files, and the read-only files that ship with it.
// A name is a plain file name: one with a slash, or that starts with a dot, names nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorrel {

class Content {
 public:
  virtual ~Content() = default;
  virtual bool supported() const = 0;
  virtual bool exists(const std::string& name) const = 0;
  // Nothing if the file is missing, unreadable or absurdly large.
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // A file: link for the system's browser to a file in a folder of the content, such as "pages/2/walkthrough.en.html",
  // each name on the way being a plain file name of letters, digits, '-', '_' and '.'; "" gives the content's own
  // folder, with a closing slash. Empty if the file is missing, or the content lies in no folder of files.
  virtual std::string linkTo(const std::string& /*path*/) const { return {}; }
};

// Whether `name` names a file by the rule above: not empty, without a dot in front, and without a slash, a backslash
// or a NUL.
inline bool isPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name.front() != '.' && name.find_first_of(kForbidden) == std::string_view::npos;
}

class Storage : public Content {
 public:
  // Replaces the file in one step: after a failure or a crash it holds the old bytes or the new ones.
  virtual bool write(const std::string& name, std::string_view bytes) = 0;
  // True if the file is gone, or never was there.
  virtual bool remove(const std::string& name) = 0;
  // Keeps a file that could not be understood as NAME.damaged, where no later write destroys it.
  virtual bool moveAside(const std::string& name) = 0;
};

}  // namespace quorrel
