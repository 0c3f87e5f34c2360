/*
 * Builds what goes back to a client: the reason phrase, the error body and the bytes of a whole
 * response. ErrorResponse makes an HttpResponse with a JSON body, and HttpResponseBytes turns any
 * HttpResponse into its wire form, with the phrase from StatusText. ErrorResponse does not look up
 * ErrorCode itself, so the caller passes either that word or a finer one.
 */
#include "server/http_response.h"

#include <nlohmann/json.hpp>

namespace korvel {

std::string_view StatusText(int status) {
  switch (status) {
    case 101:
      return "Switching Protocols";
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 415:
      return "Unsupported Media Type";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    default:
      // An unlisted status still gets a well-formed status line.
      return "Unknown";
  }
}

// The words say what a status means in this API, so 409 is "busy" and 503 is "not-linked". A
// status without a case here, such as 500 or 502, gives "failed".
std::string_view ErrorCode(int status) {
  switch (status) {
    case 400:
      return "bad-request";
    case 401:
      return "token-needed";
    case 403:
      return "forbidden";
    case 404:
      return "not-found";
    case 405:
      return "method-not-allowed";
    case 408:
      return "request-timeout";
    case 409:
      return "busy";
    case 411:
      return "length-required";
    case 413:
      return "too-large";
    case 415:
      return "not-json";
    case 431:
      return "head-too-large";
    case 503:
      return "not-linked";
    case 504:
      return "no-answer";
    case 505:
      return "http-version";
    default:
      return "failed";
  }
}

HttpResponse ErrorResponse(int status, std::string_view code, std::string_view words) {
  const nlohmann::json body = {{"error", words}, {"code", code}};
  // Words may quote what a client sent: invalid UTF-8 is replaced, not thrown on.
  return {status,
          "application/json",
          body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
          {}};
}

std::string HttpResponseBytes(const HttpResponse& response, bool keepAlive, bool withBody) {
  std::string bytes = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      std::string(StatusText(response.status)) + "\r\n";
  const auto header = [&](std::string_view name, std::string_view value) {
    bytes.append(name).append(": ").append(value).append("\r\n");
  };
  // A 204 without a body gets neither header. Any other empty response still says Content-Length:
  // 0, by which a client on a kept connection knows that the response is over.
  if (!response.body.empty() || response.status != 204) {
    header("Content-Type", response.contentType);
    header("Content-Length", std::to_string(response.body.size()));
  }
  header("Cache-Control", "no-store");
  header("X-Content-Type-Options", "nosniff");
  header("Connection", keepAlive ? "keep-alive" : "close");
  // These are added and replace nothing: a Cache-Control given here would go out beside the
  // no-store above.
  for (const auto& [name, value] : response.headers) header(name, value);
  bytes += "\r\n";
  if (withBody) bytes += response.body;
  return bytes;
}

}  // namespace korvel
