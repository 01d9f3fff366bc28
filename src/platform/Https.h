// Fetches documents and files. Only https is spoken, certificate and host are verified, and size and time are limited.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace quorrel {

// The code of a failure that is not an HTTP status.
enum HttpsError : int {
  kNoAddress = 1,  // empty, or not https: the network is not touched
  kUnreachable = 2,
  kUntrusted = 3,
  kTimedOut = 4,
  kCutShort = 5,
  kTooLarge = 6,
  kBadRedirect = 7,
};

// Destroying a transfer cancels it: none of its callbacks runs afterwards. A callback may destroy its own transfer.
class Transfer {
 public:
  virtual ~Transfer() = default;
};

struct HttpsRequest {
  std::string url;
  // Exactly one of these two is called. The code is an HttpsError, or an HTTP status other than 200.
  std::function<void(std::string body)> onComplete;
  std::function<void(int code)> onError;
  // The total is 0 when the server does not give it.
  std::function<void(std::size_t received, std::size_t total)> onProgress;
  // Each HTTP status as the server answers, before the body comes: a redirect's, then the last one's.
  std::function<void(int status)> onStatus;
  std::size_t maxBytes = 1 << 20;
  // Asks for the headers alone.
  bool headOnly = false;
};

class Https {
 public:
  virtual ~Https() = default;
  virtual bool supported() const = 0;
  [[nodiscard]] virtual std::unique_ptr<Transfer> get(HttpsRequest request) = 0;
};

}  // namespace quorrel
