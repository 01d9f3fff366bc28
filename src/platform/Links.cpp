/*
 * Decides which links may leave the app, and encodes values put into them. linkAllowed() checks
 * length and characters first, then wants one of three tests to pass. The support address and
 * store scheme come from Settings, which throws if a key is unknown.
 */
#include "platform/Links.h"

#include <algorithm>
#include <cctype>

#include "platform/Settings.h"

namespace quorrel {
namespace {

constexpr std::size_t kMaxLinkLength = 16384;

bool printable(unsigned char c) {
  return c > ' ' && c < 0x7f && c != '\\' && c != '"';
}

bool isHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme)) return false;
  url.remove_prefix(kScheme.size());
  const std::string_view host = url.substr(0, url.find_first_of("/?#"));
  // An '@' here would make what stands before it a user name and what follows it the real host.
  return !host.empty() && host.find('@') == std::string_view::npos;
}

// Other fields could add recipients or attach a file.
bool onlySubjectAndBody(std::string_view query) {
  // Each field is tested in turn, and an empty one fails: "subject=a&body=b" passes, "subject=a&"
  // does not.
  if (!query.starts_with("subject=") && !query.starts_with("body=")) return false;
  const std::size_t next = query.find('&');
  return next == std::string_view::npos || onlySubjectAndBody(query.substr(next + 1));
}

bool isSupportMail(std::string_view url, const Settings& settings) {
  const std::string& address = settings.text("support_address");
  const std::size_t query = url.find('?');
  if (address.empty() || url.substr(0, query) != "mailto:" + address) return false;
  if (query == std::string_view::npos) return true;
  const std::string copies = "cc=" + settings.text("support_copies") + "&";
  url.remove_prefix(query + 1);
  return onlySubjectAndBody(url.substr(url.starts_with(copies) ? copies.size() : 0));
}

}  // namespace

bool linkAllowed(std::string_view url, const Settings& settings) {
  if (url.size() > kMaxLinkLength || !std::ranges::all_of(url, printable)) return false;
  const std::string& store = settings.text("store_scheme");
  // With an empty store scheme the prefix would be a bare colon, so an empty setting turns this
  // kind off.
  return isHttps(url) || isSupportMail(url, settings) || (!store.empty() && url.starts_with(store + ":"));
}

std::string urlEncoded(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF", kUnreserved = "-._~";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are encoded whatever the locale counts as a letter. A space, 0x20,
    // becomes %20.
    if ((byte < 0x80 && std::isalnum(byte)) || kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return encoded;
}

}  // namespace quorrel
