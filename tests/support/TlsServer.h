// A real HTTPS server on loopback, with a certificate made for the run and routes that can misbehave.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace quorrel {

class TlsServer {
 public:
  enum class Certificate { Good, WrongHost, Untrusted };

  explicit TlsServer(Certificate certificate = Certificate::Good);
  ~TlsServer();

  // "https://127.0.0.1:PORT/" and the name.
  std::string url(const std::string& name = {}) const;
  std::string caFile() const;
  // Makes it the level server and the promotion server, trusts it, and gives up on a stall after a second.
  void applyTo(Settings& settings) const;

  // Each replaces the name's route, at any time. A name has no leading slash; one without a route is a 404.
  void serve(const std::string& name, std::string body, int status = 200);
  // An HTML page with status 200.
  void errorPage(const std::string& name);
  void redirect(const std::string& name, std::string location);
  // These two announce the whole body and send half; then one falls silent and the other hangs up.
  void stall(const std::string& name, std::string body);
  void cut(const std::string& name, std::string body);

  // The names asked for so far, without their queries.
  std::vector<std::string> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorrel
