#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace korvel {

// The address of FUNCTION (an extern "C" function) in the program's part NAME: a module
// built beside the programs (libNAME.so, NAME.dll, libNAME.dylib), loaded on the first
// call and kept for the rest of the run. A part that is missing or lacks FUNCTION is a
// failure in words that names it. Thread-safe; a part that failed to load fails again
// with the same words, without another try.
Result<void*> PartFunction(std::string_view name, const char* function);

// The folders a part is looked for in, in order: the running program's own folder; where
// an install puts the parts, beside it; and, for a program of the build tree, the build
// tree's folder of parts.
std::vector<std::filesystem::path> PartFolders();

}  // namespace korvel
