#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/dsp_settings.h"
#include "server/access_tokens.h"
#include "server/api_device.h"
#include "server/http_request.h"
#include "server/http_response.h"

namespace korvel {

struct ApiDeviceEntry {
  std::string id;    // "main"
  std::string port;  // as given: a serial port, "usb", "tcp://host:port"
  ApiDevice* device;
};

// What the routes take from the program around them.
class ApiResources {
 public:
  virtual ~ApiResources() = default;
  // A file of the page, "/" for index.html; nothing for another path.
  virtual std::optional<HttpResponse> PageFile(std::string_view path) const = 0;
  // The response plot of the settings (every channel, or the one), `width`
  // pixels wide, as PNG.
  virtual std::string ResponsePng(const DspSettings& settings, std::optional<int> channel,
                                  int width) const = 0;
  // The curves as `korvelctl response --json` writes them.
  virtual std::string ResponseJson(const DspSettings& settings) const = 0;
  virtual const std::string& OpenApi() const = 0;
};

// The HTTP API under /api/v1 and the page at /, without sockets: a request
// in, its response out.
class ApiRoutes {
 public:
  ApiRoutes(std::vector<ApiDeviceEntry> devices, AccessTokens tokens,
            const ApiResources& resources);

  using Later = std::function<void(HttpResponse)>;
  // The response, or nothing when it comes later, once, through `later`
  // (an exchange's end).
  std::optional<HttpResponse> Answer(const HttpRequest& request, const Later& later);

  // A WebSocket upgrade: the index of the device whose events it asks for,
  // or the response that refuses it (another origin, no token, no such
  // device or route).
  std::variant<std::size_t, HttpResponse> Upgrade(const HttpRequest& request) const;

  const std::vector<ApiDeviceEntry>& devices() const { return devices_; }

  // Told of the end of every exchange the API started, with its device's index.
  std::function<void(std::size_t device, const ExchangeResult& end)> exchangeEnded;

 private:
  std::optional<HttpResponse> Refusal(const HttpRequest& request, Access& access) const;
  std::optional<HttpResponse> Route(const HttpRequest& request, Access access,
                                    const std::vector<std::string>& path, const Later& later);
  std::optional<HttpResponse> DeviceRoute(const HttpRequest& request, std::size_t index,
                                          const std::vector<std::string>& rest, const Later& later);
  HttpResponse Edit(ApiDevice& device, const DspSettings& settings, const std::string& step,
                    nlohmann::json reply);

  std::vector<ApiDeviceEntry> devices_;
  AccessTokens tokens_;
  const ApiResources& resources_;
};

// The path's segments after "/", percent-escapes decoded; nothing for a
// bad escape, an empty segment or a decoded '/', NUL or byte past ASCII
// that is no UTF-8.
std::optional<std::vector<std::string>> PathSegments(std::string_view path);

// The text with its percent-escapes decoded; nothing for a bad escape.
std::optional<std::string> PercentDecoded(std::string_view text);

// The value of `name` in a query string ("channel=Out%202&width=400").
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

}  // namespace korvel
