#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace korvel {

// The output name that writes standard output ("-o -").
inline constexpr const char* kStandardOutputName = "-";

// Throws std::runtime_error when `output` names the same file as one of the
// inputs (also through a link, or as standard input for "-"), which writing
// would destroy; standard output is never refused.
void RefuseInputAsOutput(const std::string& output, const std::vector<std::string>& inputs);

// Writes `bytes` as the file `path`: into a temporary file beside it that
// replaces it only once it is whole, so a failure (a full disk) leaves an
// existing file as it was. A device or pipe is written directly, standard
// output for "-". Throws std::runtime_error "cannot write PATH: reason".
void SaveOutputFile(const std::string& path, const QByteArray& bytes);

}  // namespace korvel
