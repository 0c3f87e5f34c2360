// libFuzzer target: any text as korvel-sim's state file. A damaged text is
// refused and leaves the processor as it was; a state that is taken, saved
// and loaded again is saved as the same text (nothing lost or changed).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/processor_engine.h"
#include "sim/state_file.h"

using namespace korvel;
using namespace korvel::sim;

namespace {

// A processor as it starts, made once per process (its images are encoded
// as it is made) and copied for every input.
const ProcessorEngine& FreshEngine() {
  static const ProcessorEngine engine;
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ProcessorEngine engine = FreshEngine();
  if (!RestoreState(text, engine)) {
    if (engine.changeCount() != 0) std::abort();  // every change is counted
    return 0;
  }
  const std::string taken = FormatState(engine);
  ProcessorEngine again = FreshEngine();
  if (!RestoreState(taken, again) || FormatState(again) != taken) std::abort();
  return 0;
}
