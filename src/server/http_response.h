#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

// One HTTP response.
struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the usual ones
};

// The bytes on the wire: the status line, Content-Type, Content-Length,
// Connection, no caching and no type sniffing, then the body (not for an
// answer to HEAD, which has the length alone).
std::string HttpResponseBytes(const HttpResponse& response, bool keepAlive, bool withBody = true);

// "Not Found" for 404.
std::string_view StatusText(int status);

// {"error": words, "code": code}, with the status.
HttpResponse ErrorResponse(int status, std::string_view code, std::string_view words);

// The code an error of the status carries when the route has no finer one
// ("bad-request", "not-found", ...).
std::string_view ErrorCode(int status);

}  // namespace korvel
