// The server part of korvel-controller: the API's sockets on Qt Network and
// Qt WebSockets, loaded only when the program is asked to serve.

#include <type_traits>

#include "parts/part_export.h"
#include "server/api_server.h"
#include "server/served_api.h"

namespace korvel {
namespace {

class PartApi : public ServedApi {
 public:
  PartApi(std::unique_ptr<ApiServer> server, const std::string& address)
      : server_(std::move(server)),
        where_("http://" + QHostAddress(QString::fromStdString(address)).toString().toStdString() +
               ":" + std::to_string(server_->port())) {}
  std::string Where() const override { return where_; }

 private:
  std::unique_ptr<ApiServer> server_;
  std::string where_;
};

}  // namespace
}  // namespace korvel

KORVEL_PART_EXPORT void korvel_serve_api(
    const korvel::ServeSetup& setup, std::vector<korvel::ApiDeviceEntry> devices,
    const korvel::ApiResources& resources,
    korvel::Result<std::unique_ptr<korvel::ServedApi>>& served) {
  auto server = korvel::Serve(setup, std::move(devices), resources);
  if (!server) {
    served = server.failure();
    return;
  }
  served = std::unique_ptr<korvel::ServedApi>(
      std::make_unique<korvel::PartApi>(std::move(*server), setup.address));
}

static_assert(std::is_same_v<decltype(&korvel_serve_api), korvel::ServeApiFunction>);
