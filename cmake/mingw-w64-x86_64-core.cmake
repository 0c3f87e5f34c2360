# The standard-library core as 64-bit Windows programs (scripts/test-windows):
# MinGW-w64 as for everything else, and the outside libraries the core uses
# (FFTW) from the cached Windows prefix, KORVEL_WINDOWS_PREFIX, searched as
# the target's own.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
if(KORVEL_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${KORVEL_WINDOWS_PREFIX})
endif()
