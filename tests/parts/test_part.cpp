#include "parts/part_export.h"

KORVEL_PART_EXPORT int korvel_test_part_answer() { return 42; }

// Not exported: the loader must not find it.
extern "C" int korvel_test_part_hidden() { return 7; }
