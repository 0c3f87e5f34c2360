#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/result.h"
#include "server/api_routes.h"
#include "server/serve_options.h"

namespace korvel {

// The API served, as the server part (a module, loaded when korvel-controller
// is asked to serve) hands it to the program: it serves while it lives.
class ServedApi {
 public:
  virtual ~ServedApi() = default;
  // Where it listens: "http://ADDR:PORT", the port the one chosen.
  virtual std::string Where() const = 0;
};

// Serves the API on the setup's address through the server part; the
// failure says why not, a part that cannot be loaded among the reasons.
Result<std::unique_ptr<ServedApi>> ServeThroughPart(const ServeSetup& setup,
                                                    std::vector<ApiDeviceEntry> devices,
                                                    const ApiResources& resources);

// The server part and its one function.
inline constexpr char kServerPart[] = "korvel_serve";
inline constexpr char kServeApi[] = "korvel_serve_api";
using ServeApiFunction = void (*)(const ServeSetup& setup, std::vector<ApiDeviceEntry> devices,
                                  const ApiResources& resources,
                                  Result<std::unique_ptr<ServedApi>>& served);

}  // namespace korvel
