#pragma once

#include <QByteArray>
#include <string>

#include "server/api_routes.h"

namespace korvel {

// The page and the API's description from the program's own resources
// (nothing is fetched from elsewhere), the plot from the program's own
// renderer. Needs a QGuiApplication for the plot's text.
class QtApiResources : public ApiResources {
 public:
  QtApiResources();

  std::optional<HttpResponse> PageFile(std::string_view path) const override;
  std::string ResponsePng(const DspSettings& settings, std::optional<int> channel,
                          int width) const override;
  std::string ResponseJson(const DspSettings& settings) const override;
  const std::string& OpenApi() const override { return openApi_; }

 private:
  std::string openApi_;
};

}  // namespace korvel
