#pragma once

#include <QHostAddress>
#include <string>

#include "model/result.h"
#include "server/access_tokens.h"

namespace korvel {

// Where and for whom the API is served, as korvel-server and
// korvel-controller --serve take it.
struct ServeOptions {
  std::string listen = "127.0.0.1:8080";  // ADDR:PORT; [ADDR]:PORT for IPv6
  std::string tokenFile;
  std::string readTokenFile;
};

// The options checked: the address read, the tokens read from their files
// (refused if others may read them), and no address but loopback without
// a token. The failure says what is wrong.
struct ServeSetup {
  QHostAddress address;
  quint16 port = 0;
  AccessTokens tokens;
};
Result<ServeSetup> PrepareServe(const ServeOptions& options);

}  // namespace korvel
