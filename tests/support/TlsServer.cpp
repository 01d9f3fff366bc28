/*
 * Runs an HTTPS server on a thread of its own and answers each GET from a table of routes keyed by
 * name, which a test may change while the server runs. The constructor makes the certificate,
 * writes the file that clients are to trust, binds a port and starts the thread. Requests then
 * pass through State::answer, which shares one mutex with setRoute and requests(). The destructor
 * must wake the stalled routes before it joins the thread.
 */
#include "support/TlsServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>

#include "support/ScratchFolder.h"

namespace quorrel {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// A key, and a certificate for it that is its own authority.
struct Identity {
  explicit Identity(const std::string& alternativeName) {
    constexpr long kDay = 24 * 60 * 60;
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // The validity runs from a day before now to a day after, so a small difference between clocks
    // does not matter.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(made), kDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate, so the file from
    // writeCertificate can serve as the client's authority.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_set_pubkey(made, key.get());
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName.c_str());
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_add_ext(made, names, -1);
    X509_EXTENSION_free(names);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(made, key.get(), EVP_sha256());
  }

  void writeCertificate(const std::string& path) const {
    BIO* file = BIO_new_file(path.c_str(), "w");
    PEM_write_bio_X509(file, certificate.get());
    BIO_free(file);
  }

  std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  std::shared_ptr<X509> certificate{X509_new(), X509_free};
};

using Route = std::function<void(httplib::Response&)>;

// Sends half of the body, and hangs up when `linger` returns.
Route halfOf(std::string body, std::function<void()> linger) {
  return [=](httplib::Response& response) {
    // The provider runs after the route has returned, so a lingering body does not hold
    // State::mutex. The full size is announced first: of a body of 10 bytes, 5 are sent, and
    // returning false then drops the connection.
    response.set_content_provider(body.size(), "application/octet-stream",
                                  [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    linger();
                                    return false;
                                  });
  };
}

}  // namespace

struct TlsServer::State {
  // The server takes its certificate and key from identity, which must therefore stay declared
  // before it.
  explicit State(const std::string& name) : identity(name), server(identity.certificate.get(), identity.key.get()) {}

  void setRoute(const std::string& name, Route route) {
    const std::lock_guard lock(mutex);
    routes[name] = std::move(route);
  }

  void answer(const std::string& name, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    // Noted before the lookup, so names that end in a 404 are listed too.
    requests.push_back(name);
    if (routes.contains(name)) return routes[name](response);
    response.status = 404;
  }

  ScratchFolder folder;
  Identity identity;
  httplib::SSLServer server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::map<std::string, Route> routes;
  std::vector<std::string> requests;
};

TlsServer::TlsServer(Certificate certificate) {
  // Writing to a connection that the client has closed raises SIGPIPE, which would end the whole
  // test process. The setting holds for the process and is not restored.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string name =
      certificate == Certificate::WrongHost ? "DNS:elsewhere.example" : std::string("IP:") + kLoopback;
  // The server presents the identity made here in every case. For Untrusted, the file gets a
  // second identity with the same name but another key, so the server's certificate does not
  // verify against it.
  state_ = std::make_unique<State>(name);
  (certificate == Certificate::Untrusted ? Identity(name) : state_->identity).writeCertificate(caFile());

  httplib::Server& server = state_->server;
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // The captured group leaves out the leading slash, so "/a.lvx" is looked up as "a.lvx".
  server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    state_->answer(request.matches[1], response);
  });
  // Binding before the thread starts means that the port is known, and url() complete, once the
  // constructor returns.
  state_->port = server.bind_to_any_port(kLoopback);
  if (state_->port < 0) throw std::runtime_error("the test server cannot listen");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
  // The flag is set before the notification, so a stalled route that wakes sees true and returns.
  // Otherwise it would keep its connection busy and the join could wait forever.
  state_->stopping = true;
  state_->stopping.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string TlsServer::url(const std::string& name) const {
  return std::string("https://") + kLoopback + ":" + std::to_string(state_->port) + "/" + name;
}

std::string TlsServer::caFile() const {
  return state_->folder / "ca.pem";
}

void TlsServer::applyTo(Settings& settings) const {
  settings.set("server_path", url());
  settings.set("promotion_server", url());
  settings.set("ca_file", caFile());
  settings.set("https_stall_ms", "1000");
}

void TlsServer::serve(const std::string& name, std::string body, int status) {
  state_->setRoute(name, [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "application/octet-stream");
  });
}

void TlsServer::errorPage(const std::string& name) {
  serve(name, "<html><body><h1>Something went wrong</h1></body></html>");
}

void TlsServer::redirect(const std::string& name, std::string location) {
  state_->setRoute(name,
                   [location = std::move(location)](httplib::Response& response) { response.set_redirect(location); });
}

void TlsServer::stall(const std::string& name, std::string body) {
  // Blocks while the flag is false, and returns at once if the server is already stopping.
  state_->setRoute(name, halfOf(std::move(body), [this] { state_->stopping.wait(false); }));
}

void TlsServer::cut(const std::string& name, std::string body) {
  state_->setRoute(name, halfOf(std::move(body), [] {}));
}

std::vector<std::string> TlsServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace quorrel
