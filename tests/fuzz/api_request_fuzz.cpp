// libFuzzer target: any bytes a client of korvel-server sends. The request
// reader takes them or refuses them; a request taken is answered by the
// routes, every JSON answer is JSON, and an edit leaves settings whose
// every value lies in its table.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "model/settings_image.h"
#include "server/api_routes.h"
#include "server/http_request.h"

using namespace korvel;

namespace {

class Device : public ApiDevice {
 public:
  DeviceView View() const override { return view; }
  Result<> Edit(const DspSettings& settings, const std::string&) override {
    DspSettings limited = settings;
    LimitTableIndexes(limited);
    if (!(limited == settings)) std::abort();
    view.settings = settings;
    return {};
  }
  Result<> StartRecall(int preset, std::function<void(const ExchangeResult&)> ended) override {
    ended({ExchangeKind::Recall, preset, true, {}});
    return {};
  }
  Result<> StartStore(int preset, const std::string&,
                      std::function<void(const ExchangeResult&)> ended) override {
    ended({ExchangeKind::Store, preset, false, "no answer"});
    return {};
  }
  DeviceView view;
};

class Resources : public ApiResources {
 public:
  std::optional<HttpResponse> PageFile(std::string_view path) const override {
    if (path != "/") return std::nullopt;
    return HttpResponse{200, "text/html", "page", {}};
  }
  std::string ResponsePng(const DspSettings&, std::optional<int>, int) const override {
    return "png";
  }
  std::string ResponseJson(const DspSettings&) const override { return "[]"; }
  const std::string& OpenApi() const override { return openApi_; }

 private:
  std::string openApi_ = "{}";
};

void CheckJson(const HttpResponse& response) {
  if (response.contentType == "application/json" &&
      nlohmann::json::parse(response.body, nullptr, false).is_discarded()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Device device;
  static Resources resources;
  static ApiRoutes routes({{"main", "auto", &device}}, AccessTokens(), resources);
  std::string_view received(reinterpret_cast<const char*>(data), size);
  // Every request the bytes hold, pipelined as a client may send them.
  for (int i = 0; i < 8; ++i) {
    const HttpRead read = ReadHttpRequest(received);
    if (read.kind != HttpRead::Kind::Request) break;
    if (read.consumed == 0 || read.consumed > received.size()) std::abort();
    if (const auto answer = routes.Answer(read.request, CheckJson)) CheckJson(*answer);
    routes.Upgrade(read.request);
    received.remove_prefix(read.consumed);
  }
  return 0;
}
