#pragma once

#include <QString>
#include <string_view>

namespace korvel {

// The names the core gives snapshots and history steps, in English (they are
// kept in files and korvelctl prints them), in the language in force.

// "Snapshot 3, 10:42", "Before recall Club, 2027-01-02 21:05".
QString SnapshotName(std::string_view english);

// "Reset Out 1 filters", "Out 1 band 3: 1000 Hz → 1224 Hz; … (4 parts)".
QString StepName(std::string_view english);

}  // namespace korvel
