#include "server/serve_options.h"

#include "model/printable_text.h"

namespace korvel {

namespace {

struct ListenAddress {
  QHostAddress address;
  quint16 port = 0;
};

Result<ListenAddress> ParseListen(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  const auto wrong = Failure{0, "--listen " + PrintableText(text) + ": give ADDR:PORT, such as " +
                                    "127.0.0.1:8080, 0.0.0.0:8080 or [::1]:8080"};
  if (colon == std::string::npos) return wrong;
  std::string host = text.substr(0, colon);
  const std::string port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  bool number = false;
  const uint value = QString::fromStdString(port).toUInt(&number);
  ListenAddress listen;
  if (host == "localhost") host = "127.0.0.1";
  if (!number || value > 65535 || !listen.address.setAddress(QString::fromStdString(host))) {
    return wrong;
  }
  listen.port = static_cast<quint16>(value);
  return listen;
}

}  // namespace

Result<ServeSetup> PrepareServe(const ServeOptions& options) {
  const auto listen = ParseListen(options.listen);
  if (!listen) return listen.failure();
  std::string full, readOnly;
  if (!options.tokenFile.empty()) {
    auto token = ReadTokenFile(options.tokenFile);
    if (!token) return Failure{0, "--token-file " + token.failure().reason};
    full = std::move(*token);
  }
  if (!options.readTokenFile.empty()) {
    auto token = ReadTokenFile(options.readTokenFile);
    if (!token) return Failure{0, "--read-token-file " + token.failure().reason};
    readOnly = std::move(*token);
  }
  if (!readOnly.empty() && full.empty()) {
    return Failure{0, "--read-token-file needs --token-file beside it"};
  }
  if (!readOnly.empty() && SameSecret(readOnly, full)) {
    return Failure{0, "the read-only token must differ from the token"};
  }
  if (full.empty() && !listen->address.isLoopback()) {
    return Failure{0, "listening on " + PrintableText(options.listen) +
                          " lets others on the network in: a token is needed (--token-file)"};
  }
  return ServeSetup{listen->address, listen->port,
                    AccessTokens(std::move(full), std::move(readOnly))};
}

}  // namespace korvel
