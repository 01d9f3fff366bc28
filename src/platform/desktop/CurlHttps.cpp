/*
 * Runs requests on one curl multi handle, which the event queue drives through pending() and
 * poll(). get() makes a Job, which holds the curl easy handle and the body, and returns a Transfer
 * that owns it; CurlHttps itself keeps weak references. While polling, curl hands bytes to
 * receive(), finish() settles the transfers that curl reports as done, and watchProgress() looks
 * after those still running. The request's callbacks go through the event queue and are dropped if
 * the Transfer is gone by then.
 */
#include "platform/desktop/CurlHttps.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace quorrel {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStatusOk = 200;

// The network runs in real time, even where the game's clock is virtual.
using RealClock = std::chrono::steady_clock;
using Multi = std::shared_ptr<CURLM>;

int errorCode(CURLcode result) {
  switch (result) {
    case CURLE_URL_MALFORMAT: return kNoAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return kUntrusted;
    case CURLE_OPERATION_TIMEDOUT: return kTimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR: return kCutShort;
    case CURLE_FILESIZE_EXCEEDED:
    // receive() refuses bytes beyond maxBytes, and curl reports that refusal as a write error.
    case CURLE_WRITE_ERROR: return kTooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS: return kBadRedirect;
    default: return kUnreachable;
  }
}

// One request. Only its Transfer owns it, so events that were posted for a cancelled one find it gone.
class Job : public std::enable_shared_from_this<Job> {
 public:
  Job(HttpsRequest request, EventQueue& events) : request_(std::move(request)), events_(events) {}
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  // Dropping the Transfer destroys the job, and closing the handle here is what cancels a request
  // that is still running.
  ~Job() { close(); }

  // The easy handle exists just as long as the request is under way; close() sets it back to null.
  bool running() const { return easy_ != nullptr; }
  bool uses(const CURL* easy) const { return easy == easy_; }

  void start(Multi multi, const Settings& settings) {
    // The job shares ownership of the multi handle, so the handle is still there for close() even
    // if the Transfer outlives CurlHttps.
    multi_ = std::move(multi);
    easy_ = curl_easy_init();
    if (!easy_) return fail(kUnreachable);
    stallLimit_ = std::chrono::milliseconds(settings.number("https_stall_ms"));
    configure(settings);
    curl_multi_add_handle(multi_.get(), easy_);
  }

  // Growth of the body restarts the stall clock, and a pause longer than stallLimit_ fails the
  // job. A server that keeps trickling single bytes never stalls by this measure; the total time
  // limit set in configure() applies to it instead.
  void watchProgress() {
    watchStatus();
    if (body_.size() == reported_) {
      if (RealClock::now() - lastProgress_ > stallLimit_) fail(kTimedOut);
      return;
    }
    reported_ = body_.size();
    lastProgress_ = RealClock::now();
    curl_off_t length = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for a length it doesn't know, which is passed on as a total of 0.
    post([received = reported_, total = std::max<curl_off_t>(length, 0)](Job& job) {
      if (job.request_.onProgress) job.request_.onProgress(received, total);
    });
  }

  void finish(CURLcode result) {
    watchStatus();
    if (result != CURLE_OK) return fail(errorCode(result));
    if (status_ != kStatusOk) return fail(static_cast<int>(status_));
    // Must come before close(), because watchProgress() asks the easy handle for the length. As
    // the sizes differ, it takes the growth branch and cannot fail the job here. With 200 bytes
    // reported and 300 received, this posts a last progress of 300 ahead of the completion.
    if (body_.size() != reported_) watchProgress();
    close();
    post([](Job& job) {
      if (job.request_.onComplete) job.request_.onComplete(std::move(job.body_));
    });
  }

  void fail(int code) {
    close();
    body_ = std::string();
    post([code](Job& job) {
      if (job.request_.onError) job.request_.onError(code);
    });
  }

 private:
  void configure(const Settings& settings) {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOBODY, static_cast<long>(request_.headOnly));
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect to plain http ends as an unsupported protocol, which errorCode() turns into
    // kBadRedirect.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate matches the host name.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.number("https_limit_ms")));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Job::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (const std::string& trusted = settings.text("ca_file"); !trusted.empty()) {
      curl_easy_setopt(easy_, CURLOPT_CAINFO, trusted.c_str());
      // Without this, curl could still accept authorities from its default directory besides those
      // in the chosen file.
      curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }
  }

  // A status is told once, when it first shows; a redirect brings the next one.
  void watchStatus() {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // The code is 0 until a response has arrived.
    if (status == 0 || status == status_) return;
    status_ = status;
    post([status](Job& job) {
      if (job.request_.onStatus) job.request_.onStatus(static_cast<int>(status));
    });
  }

  static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    // Returning a count other than the one offered makes curl abort the transfer. With maxBytes at
    // 1000, 900 bytes held and 200 arriving, the sum of 1100 is over, so none of the 200 are kept.
    if (job.body_.size() + count > job.request_.maxBytes) return 0;
    job.body_.append(bytes, count);
    return count;
  }

  void post(std::function<void(Job&)> event) {
    events_.post([weak = weak_from_this(), event = std::move(event)] {
      // The lock holds the job for the length of the event, so a callback may drop its own
      // Transfer without destroying the job underneath itself.
      if (const auto job = weak.lock()) event(*job);
    });
  }

  void close() {
    // finish(), fail() and the destructor all come here, so a second call has to do nothing.
    if (!easy_) return;
    // curl wants the easy handle off the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_.get(), easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }

  HttpsRequest request_;
  EventQueue& events_;
  Multi multi_;
  CURL* easy_ = nullptr;
  std::string body_;
  std::size_t reported_ = 0;
  long status_ = 0;
  RealClock::time_point lastProgress_ = RealClock::now();
  RealClock::duration stallLimit_{};
};

class CurlTransfer : public Transfer {
 public:
  explicit CurlTransfer(std::shared_ptr<Job> job) : job_(std::move(job)) {}

 private:
  std::shared_ptr<Job> job_;
};

class CurlHttps : public Https, private EventQueue::Transfers {
 public:
  CurlHttps(EventQueue& events, const Settings& settings) : events_(events), settings_(settings) {
    events_.setTransfers(this);
  }
  // The queue holds a pointer to this object, which has to be withdrawn before the object goes.
  ~CurlHttps() override { events_.setTransfers(nullptr); }

  bool supported() const override { return true; }

  std::unique_ptr<Transfer> get(HttpsRequest request) override {
    const bool addressed = request.url.starts_with("https://");
    auto job = std::make_shared<Job>(std::move(request), events_);
    if (addressed) {
      // Started late: most runs never touch the network, and the TLS library is slow to wake.
      if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        multi_ = Multi(curl_multi_init(), curl_multi_cleanup);
      job->start(multi_, settings_);
      jobs_.push_back(job);
    } else {
      // An address without the https prefix never reaches curl; the error still travels through
      // the event queue like other failures.
      job->fail(kNoAddress);
    }
    return std::make_unique<CurlTransfer>(std::move(job));
  }

 private:
  static bool ended(const std::weak_ptr<Job>& job) { return job.expired() || !job.lock()->running(); }

  // Jobs that have finished or been cancelled stay in the list until the next poll() sweeps them
  // out, so they are discounted here.
  bool pending() const override { return !std::ranges::all_of(jobs_, ended); }

  void poll(int waitMs) override {
    int count = 0;
    if (waitMs > 0) curl_multi_poll(multi_.get(), nullptr, 0, waitMs, nullptr);
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) finish(*message);
    // Sweeping first means that each lock() in the loop below succeeds and finds an open easy
    // handle. The loop leaves jobs_ itself unchanged: a job that stalls there only closes its
    // handle and is swept next time.
    std::erase_if(jobs_, ended);
    for (const auto& job : jobs_) job.lock()->watchProgress();
  }

  void finish(const CURLMsg& message) {
    for (const auto& weak : jobs_) {
      // The result is passed by value because finish() removes the easy handle, after which curl's
      // message is no longer valid.
      if (const auto job = weak.lock(); job && job->uses(message.easy_handle)) return job->finish(message.data.result);
    }
  }

  EventQueue& events_;
  const Settings& settings_;
  Multi multi_;
  std::vector<std::weak_ptr<Job>> jobs_;
};

}  // namespace

std::unique_ptr<Https> makeCurlHttps(EventQueue& events, const Settings& settings) {
  return std::make_unique<CurlHttps>(events, settings);
}

}  // namespace quorrel
