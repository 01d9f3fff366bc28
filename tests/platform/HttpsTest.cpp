/*
 * Drives the platform's HTTPS client and its network monitor against a TLS server whose answers
 * each test scripts. The fixture applies the server to the device's settings, and fetch starts one
 * transfer, lets the device pass time and returns everything the callbacks said. Callbacks are
 * expected only while the device passes time, not inside the call that starts a transfer. The
 * cases cover success, each kind of failure, certificates, cancelling and changes of reachability.
 */
#include <gmock/gmock.h>

#include "support/TestDevice.h"
#include "support/TlsServer.h"

namespace quorrel {
namespace {

// Errors and statuses are lists so that a second report would show, and the body is optional so
// that an empty one differs from none. Progress keeps only the last pair.
struct Outcome {
  std::optional<std::string> body;
  std::vector<int> errors;
  std::pair<std::size_t, std::size_t> progress;
  std::vector<int> statuses;
};

// The handle has to be held until the device has passed its time, since dropping it silences the
// transfer. It is declared after the outcome that the callbacks write to, and so is destroyed
// before it.
Outcome fetch(TestDevice& device, const std::string& url) {
  Outcome outcome;
  const auto transfer =
      device.platform.https->get({.url = url,
                                  .onComplete = [&](std::string body) { outcome.body = std::move(body); },
                                  .onError = [&](int code) { outcome.errors.push_back(code); },
                                  .onProgress =
                                      [&](std::size_t received, std::size_t total) {
                                        outcome.progress = {received, total};
                                      },
                                  .onStatus =
                                      [&](int status) {
                                        // A status is news only while the transfer is still
                                        // undecided, so it has to come before the body and before
                                        // an error.
                                        EXPECT_TRUE(!outcome.body && outcome.errors.empty()) << "told late";
                                        outcome.statuses.push_back(status);
                                      }});
  // A caller may therefore store the handle before any of its callbacks can run.
  EXPECT_TRUE(!outcome.body && outcome.errors.empty()) << "answered inside the call";
  device.pass();
  return outcome;
}

class HttpsTest : public testing::Test {
 protected:
  HttpsTest() { server_.applyTo(device_.platform.settings); }

  // The server is declared first and so outlives the device, whose transfers may still be talking
  // to it.
  TlsServer server_;
  TestDevice device_;
  // The zero bytes show whether the body is handled by length, and the end mark shows whether its
  // last part arrived.
  const std::string file_ = std::string(300'000, '\0') + "end";
};

TEST_F(HttpsTest, FetchesThroughASafeRedirectWithProgress) {
  server_.serve("file", file_);
  server_.redirect("moved", server_.url("file"));
  // The redirect was set up as "moved" without a query, so the query must not keep it from being
  // found.
  const Outcome outcome = fetch(device_, server_.url("moved?123"));
  // The bodies are compared outside the macro because a mismatch would otherwise print 300,003
  // bytes.
  EXPECT_TRUE(outcome.body == file_);
  EXPECT_EQ(outcome.progress, std::pair(file_.size(), file_.size()));
  ASSERT_THAT(outcome.statuses, testing::Not(testing::IsEmpty()));
  // The redirect may have reported a status of its own, so only the last one is fixed.
  EXPECT_EQ(outcome.statuses.back(), 200);
}

TEST_F(HttpsTest, EveryFailureIsOneErrorAndNoBody) {
  server_.stall("stall", file_);
  server_.cut("cut", file_);
  // This body is 2,097,152 bytes long, which the client has to refuse although the server sends it
  // properly.
  server_.serve("huge", std::string(2 << 20, 'x'));
  server_.serve("busy", "later", 503);
  // A redirect from HTTPS to plain HTTP has to be refused as a redirect, before the address in it
  // is tried.
  server_.redirect("plain", "http://127.0.0.1:9/file");
  server_.redirect("circle", server_.url("circle"));
  const std::pair<std::string, int> cases[] = {{server_.url("stall"), kTimedOut},
                                               {server_.url("cut"), kCutShort},
                                               {server_.url("huge"), kTooLarge},
                                               {server_.url("busy"), 503},
                                               {server_.url("absent"), 404},
                                               {server_.url("plain"), kBadRedirect},
                                               {server_.url("circle"), kBadRedirect},
                                               {"https://127.0.0.1:9/", kUnreachable},
                                               {"", kNoAddress},
                                               {"http://127.0.0.1/", kNoAddress},
                                               {"file:///etc/passwd", kNoAddress}};
  for (const auto& [url, code] : cases) {
    const Outcome outcome = fetch(device_, url);
    // Exactly one error is allowed, so a transfer that fails in two ways at once still reports
    // only one of them.
    EXPECT_THAT(outcome.errors, testing::ElementsAre(code)) << url;
    EXPECT_FALSE(outcome.body) << url;
    // The server's status is told as it answers, also when the body then fails; without an answer there is none.
    EXPECT_EQ(outcome.statuses.empty(), code == kUnreachable || code == kNoAddress) << url;
    // Codes from 100 up are the server's own statuses, so the same number comes twice: "busy"
    // gives 503 as its status and then as its error.
    if (code >= 100) {
      EXPECT_THAT(outcome.statuses, testing::ElementsAre(code)) << url;
    }
  }
}

TEST_F(HttpsTest, AWrongCertificateIsRefusedBeforeAnythingIsAsked) {
  for (const auto certificate : {TlsServer::Certificate::WrongHost, TlsServer::Certificate::Untrusted}) {
    TlsServer impostor(certificate);
    impostor.applyTo(device_.platform.settings);
    impostor.serve("file", file_);
    EXPECT_THAT(fetch(device_, impostor.url("file")).errors, testing::ElementsAre(kUntrusted));
    // Refusing the answer would be too late, since the request would already have told the
    // impostor which file is wanted.
    EXPECT_THAT(impostor.requests(), testing::IsEmpty());
  }
}

TEST_F(HttpsTest, ATransferCancelledFromItsOwnCallbackFallsSilent) {
  server_.serve("file", "short");
  std::unique_ptr<Transfer> transfer;
  // Progress destroys the handle while the client is still inside that transfer's callback. The
  // client must survive this and call neither of the other two afterwards.
  transfer = device_.platform.https->get({.url = server_.url("file"),
                                          .onComplete = [](const std::string&) { ADD_FAILURE(); },
                                          .onError = [](int) { ADD_FAILURE(); },
                                          .onProgress = [&](std::size_t, std::size_t) { transfer.reset(); }});
  device_.pass();
  // An empty handle proves that progress was reported; without this check a transfer that never
  // started would pass too.
  EXPECT_EQ(transfer, nullptr);
}

TEST_F(HttpsTest, TheMonitorReportsItsFirstResultAndThenOnlyChanges) {
  Settings& settings = device_.platform.settings;
  settings.set("monitor_address", server_.url());
  std::vector<bool> reports;
  const auto monitor = device_.platform.network->monitor([&](bool reachable) { reports.push_back(reachable); });
  device_.pass(20'000);
  // The setting changes under a running monitor, which therefore has to read the address again for
  // its later checks.
  settings.set("monitor_address", "https://127.0.0.1:9/");
  device_.pass(40'000);
  settings.set("monitor_address", server_.url());
  device_.pass(20'000);
  // The waits leave room for repeated checks with the same result, and those must add nothing:
  // three states give three reports.
  EXPECT_THAT(reports, testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace quorrel
