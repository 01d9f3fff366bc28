// The ways out of the app: a link opened in the browser, the store or the mail app, and a text shared.
#pragma once

#include <string>
#include <string_view>

namespace quorrel {

class Settings;

// Links also come from level files and servers, so only three kinds pass: https, a mail to the support address,
// and the store's scheme.
bool linkAllowed(std::string_view url, const Settings& settings);
// Percent-encodes one value of a link's query.
std::string urlEncoded(std::string_view text);

class Links {
 public:
  virtual ~Links() = default;
  virtual bool supported() const = 0;
  // Whether open() would take it. Ask before charging for a link.
  virtual bool canOpen(const std::string& url) const = 0;
  // False if the link was empty or refused, or nothing could be started.
  virtual bool open(const std::string& url) = 0;
};

class Share {
 public:
  virtual ~Share() = default;
  virtual bool supported() const = 0;
  virtual void share(const std::string& text, const std::string& url) = 0;
};

}  // namespace quorrel
