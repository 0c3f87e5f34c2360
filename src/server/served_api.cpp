/*
 * Looks up the server part's one function by name and calls it, so that this code names no socket
 * type and needs the part only when asked to serve.
 */
#include "server/served_api.h"

#include "parts/part_library.h"

namespace korvel {

Result<std::unique_ptr<ServedApi>> ServeThroughPart(const ServeSetup& setup,
                                                    std::vector<ApiDeviceEntry> devices,
                                                    const ApiResources& resources) {
  const auto serve = PartFunction(kServerPart, kServeApi);
  if (!serve) {
    return Failure{0,
                   "the server part of the program could not be loaded: " + serve.failure().reason};
  }
  // A failure from the start, so a part that returns without writing here still yields one.
  Result<std::unique_ptr<ServedApi>> served = Failure{0, "the server part gave no answer"};
  reinterpret_cast<ServeApiFunction> (*serve)(setup, std::move(devices), resources, served);
  return served;
}

}  // namespace korvel
