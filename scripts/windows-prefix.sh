# Sourced by scripts/build-windows and scripts/test-windows: the prefix the
# Windows programs and the core build against. Qt, hidapi, FFTW and RtAudio
# for 64-bit Windows, cross-built with MinGW-w64 from Debian's own sources of
# the host's versions, and the host's JSON headers, in a cache outside the
# tree. A prefix is named after the Qt version and a
# hash of everything that shapes Qt's build, so a later run on the same
# machine finds it and takes seconds; each part is there only once its
# stamp is written, which is its last step.

KORVEL_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/korvel
# Qt's modules as Debian's source packages name them, qtbase first: Core,
# Gui, Widgets and Network come with it.
korvel_qt_sources=(qt6-base qt6-serialport)
# What Windows does not need, what MinGW or Debian's sources cannot build
# (the wintab headers are dropped; Direct2D and DirectWrite 3 fail together
# or not at all), and Qt's own copies of the third-party libraries in place
# of the system's, which a cross build does not have.
korvel_qt_options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_freetype=OFF -DFEATURE_openssl=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# The Debian version of a package: the host's where it is installed (so the
# Windows Qt matches the host's tools), else the one apt would install.
korvel_debian_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null ||
    apt-cache policy "$1" | sed -n 's/^ *Candidate: //p'
}

# korvel_apt_update APT_OPTIONS...: reads the private source lists anew.
korvel_apt_update() {
  local log=$KORVEL_CACHE/apt/update.log
  apt-get "$@" update -q >"$log" 2>&1 ||
    { cat "$log" >&2; echo "Cannot read Debian's source lists" >&2; return 1; }
  touch "$KORVEL_CACHE/apt/lists/.updated"
}

# korvel_fetch_source PACKAGE VERSION DIR: unpacks Debian's source of PACKAGE
# at VERSION into DIR (once). The deb-src lines are the system's own deb
# lines, in a private apt configuration under the cache; the system's
# sources and lists stay as they are.
korvel_fetch_source() {
  local package=$1 version=$2 dir=$3 apt=$KORVEL_CACHE/apt
  [ -f "$dir/.unpacked" ] && return 0
  if [ ! -d "$apt/lists" ]; then
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial"
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file"
    done >"$apt/sources.list"
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" \
        >"$apt/sources.list.d/$(basename "$file")"
    done
  fi
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt" -o "APT::Sandbox::User=$(id -un)")
  rm -rf "$dir" "$dir.fetch"
  mkdir -p "$dir.fetch"
  # Lists read on an earlier day may no longer name the version asked for:
  # they are read anew once before giving up.
  local fresh=0
  if [ ! -f "$apt/lists/.updated" ]; then
    korvel_apt_update "${options[@]}" || return 1
    fresh=1
  fi
  while ! (cd "$dir.fetch" && apt-get "${options[@]}" source -q --only-source \
    "$package=$version" >fetch.log 2>&1); do
    [ $fresh -eq 0 ] || { cat "$dir.fetch/fetch.log" >&2; return 1; }
    korvel_apt_update "${options[@]}" || return 1
    fresh=1
  done
  local unpacked
  unpacked=$(find "$dir.fetch" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  mv "$unpacked" "$dir"
  rm -rf "$dir.fetch"
  touch "$dir/.unpacked"
}

# korvel_windows_prefix JOBS: sets KORVEL_WINDOWS_PREFIX to the cached
# prefix, building what it lacks first.
# Two builds at once (two work trees) take turns, so neither uses nor
# removes what the other is making.
korvel_windows_prefix() {
  local lock
  mkdir -p "$KORVEL_CACHE"
  exec {lock}>"$KORVEL_CACHE/.lock"
  flock "$lock"
  korvel_windows_qt "$1"
  korvel_windows_hidapi
  korvel_windows_json
  korvel_windows_fftw "$1"
  korvel_windows_rtaudio
  exec {lock}>&-
}

korvel_windows_qt() {
  local jobs=$1 version upstream key
  version=$(korvel_debian_version qt6-base-dev)
  upstream=${version%%+*}
  key=$( {
    echo "$version"
    for package in "${korvel_qt_sources[@]}"; do echo "$package"; done
    printf '%s\n' "${korvel_qt_options[@]}"
    for package in "${korvel_qt_sources[@]:1}"; do korvel_debian_version "$package-dev"; done
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    cat "$KORVEL_ROOT/cmake/mingw-w64-x86_64.cmake"
  } | sha256sum | cut -c 1-12)
  KORVEL_WINDOWS_PREFIX=$KORVEL_CACHE/qt-$upstream-mingw64-$key
  [ -f "$KORVEL_WINDOWS_PREFIX/.complete" ] && return 0

  echo "== Qt $upstream for Windows: cross-building into $KORVEL_WINDOWS_PREFIX (once)"
  local work=$KORVEL_CACHE/work-$key package source started=$SECONDS
  mkdir -p "$work"
  rm -rf "$KORVEL_WINDOWS_PREFIX"
  # Qt's own toolchain file, which the later modules and programs use, loads
  # this one: a copy in the prefix, so the cache does not depend on the tree.
  local toolchain=$KORVEL_WINDOWS_PREFIX/lib/cmake/korvel-mingw-w64-x86_64.cmake
  mkdir -p "$(dirname "$toolchain")"
  cp "$KORVEL_ROOT/cmake/mingw-w64-x86_64.cmake" "$toolchain"
  for package in "${korvel_qt_sources[@]}"; do
    source=$work/$package
    korvel_fetch_source "$package" "$(korvel_debian_version "$package-dev")" "$source"
    local configure=(-G Ninja -S "$source" -B "$work/build-$package"
      -DCMAKE_INSTALL_PREFIX="$KORVEL_WINDOWS_PREFIX"
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
      -DCMAKE_EXE_LINKER_FLAGS=)
    if [ "$package" = qt6-base ]; then
      configure+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" "${korvel_qt_options[@]}")
    else
      configure+=(-DCMAKE_TOOLCHAIN_FILE="$KORVEL_WINDOWS_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake"
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
    fi
    echo "   $package: configure, build, install"
    local log=$work/$package.log
    { cmake "${configure[@]}" && cmake --build "$work/build-$package" -j "$jobs" &&
      cmake --install "$work/build-$package"; } >"$log" 2>&1 ||
      { tail -n 40 "$log" >&2; echo "Building $package for Windows failed; see $log" >&2; return 1; }
  done
  touch "$KORVEL_WINDOWS_PREFIX/.complete"
  rm -rf "$work"
  echo "   Qt for Windows built in $((SECONDS - started)) s"
}

# hidapi's Windows backend, a static library: one C file, which loads the
# system's HID and configuration-manager DLLs itself when it starts.
korvel_windows_hidapi() {
  local version stamp source
  version=$(korvel_debian_version libhidapi-dev)
  stamp=$KORVEL_WINDOWS_PREFIX/.hidapi-$version
  [ -f "$stamp" ] && return 0
  echo "== hidapi $version for Windows"
  source=$KORVEL_CACHE/hidapi-$version
  korvel_fetch_source hidapi "$version" "$source"
  local object
  object=$(mktemp --suffix=.o)
  x86_64-w64-mingw32-gcc-posix -O2 -I"$source/hidapi" -c "$source/windows/hid.c" -o "$object"
  mkdir -p "$KORVEL_WINDOWS_PREFIX/include/hidapi" "$KORVEL_WINDOWS_PREFIX/lib/pkgconfig"
  rm -f "$KORVEL_WINDOWS_PREFIX/lib/libhidapi.a"
  x86_64-w64-mingw32-ar rcs "$KORVEL_WINDOWS_PREFIX/lib/libhidapi.a" "$object"
  rm -f "$object"
  cp "$source/hidapi/hidapi.h" "$source/windows/hidapi_winapi.h" \
    "$KORVEL_WINDOWS_PREFIX/include/hidapi/"
  cat >"$KORVEL_WINDOWS_PREFIX/lib/pkgconfig/hidapi.pc" <<PC
prefix=\${pcfiledir}/../..
Name: hidapi
Description: hidapi's Windows backend (static)
Version: ${version%%-*}
Libs: -L\${prefix}/lib -lhidapi
Cflags: -I\${prefix}/include/hidapi
PC
  touch "$stamp"
}

# nlohmann's JSON for Modern C++ is headers only: the host's headers and
# CMake package, which finds them relative to itself.
korvel_windows_json() {
  local version stamp
  version=$(korvel_debian_version nlohmann-json3-dev)
  stamp=$KORVEL_WINDOWS_PREFIX/.json-$version
  [ -f "$stamp" ] && return 0
  mkdir -p "$KORVEL_WINDOWS_PREFIX/include" "$KORVEL_WINDOWS_PREFIX/share/cmake"
  rm -rf "$KORVEL_WINDOWS_PREFIX/include/nlohmann" "$KORVEL_WINDOWS_PREFIX/share/cmake/nlohmann_json"
  cp -r /usr/include/nlohmann "$KORVEL_WINDOWS_PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$KORVEL_WINDOWS_PREFIX/share/cmake/"
  touch "$stamp"
}

# korvel_windows_build_dir DIR: a build made against another prefix, or
# before one of its parts was built anew, keeps their old paths and
# libraries in its cache: it starts afresh. DIR is then marked as made
# against this prefix as it is.
korvel_windows_build_dir() {
  local dir=$1 made
  made=$(echo "$KORVEL_WINDOWS_PREFIX" && ls -A "$KORVEL_WINDOWS_PREFIX" | grep '^\.' | sort)
  if [ -d "$dir" ] && [ "$(cat "$dir/.windows-prefix" 2>/dev/null)" != "$made" ]; then
    rm -rf "$dir"
  fi
  mkdir -p "$dir"
  echo "$made" >"$dir/.windows-prefix"
}

# korvel_part_stamp NAME VERSION SHAPE...: the stamp of a part of the prefix,
# named after its version and a hash of what shapes its build, so another
# version or option builds it anew. Old stamps of the part go.
korvel_part_stamp() {
  local name=$1 version=$2 key
  shift 2
  key=$( {
    printf '%s\n' "$version" "$@"
    x86_64-w64-mingw32-gcc-posix --version | head -n 1
  } | sha256sum | cut -c 1-12)
  echo "$KORVEL_WINDOWS_PREFIX/.$name-$version-$key"
}

# korvel_part_pc NAME DESCRIPTION VERSION LIBS CFLAGS: a pkg-config file of
# the prefix, relative to itself.
korvel_part_pc() {
  mkdir -p "$KORVEL_WINDOWS_PREFIX/lib/pkgconfig"
  cat >"$KORVEL_WINDOWS_PREFIX/lib/pkgconfig/$1.pc" <<PC
prefix=\${pcfiledir}/../..
Name: $1
Description: $2
Version: $3
Libs: -L\${prefix}/lib $4
Cflags: -I\${prefix}/include $5
PC
}

# FFTW in double precision, a static library: no Fortran wrappers, threads,
# documentation, tests or tools. SSE2 is in every 64-bit x86 processor;
# FFTW's own aligned allocation, which SIMD needs and MinGW's malloc lacks.
korvel_fftw_options=(--disable-fortran --disable-doc --disable-threads --disable-shared
  --enable-static --enable-sse2 --with-our-malloc)

korvel_windows_fftw() {
  local jobs=$1 version stamp source work started=$SECONDS
  version=$(korvel_debian_version libfftw3-dev)
  stamp=$(korvel_part_stamp fftw3 "$version" "${korvel_fftw_options[@]}")
  [ -f "$stamp" ] && return 0
  echo "== FFTW $version for Windows"
  source=$KORVEL_CACHE/fftw3-$version
  korvel_fetch_source fftw3 "$version" "$source"
  # Under the prefix's lock: what an interrupted build left goes first.
  work=$KORVEL_CACHE/work-fftw3
  rm -rf "$work"
  mkdir -p "$work"
  local log=$work/build.log directory
  # The library's folders only, then the library: the benchmark, tests and
  # tools that a whole make also builds are not needed.
  if ! (cd "$work" && "$source/configure" --host=x86_64-w64-mingw32 \
    CC=x86_64-w64-mingw32-gcc-posix CFLAGS=-O2 "${korvel_fftw_options[@]}" &&
    for directory in support kernel simd-support dft rdft reodft api; do
      make -C "$directory" -j "$jobs" || exit 1
    done && make -j "$jobs" libfftw3.la) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Building FFTW for Windows failed; see $log" >&2
    return 1
  fi
  rm -f "$KORVEL_WINDOWS_PREFIX"/.fftw3-*
  mkdir -p "$KORVEL_WINDOWS_PREFIX/include" "$KORVEL_WINDOWS_PREFIX/lib"
  cp "$work/.libs/libfftw3.a" "$KORVEL_WINDOWS_PREFIX/lib/"
  cp "$source/api/fftw3.h" "$KORVEL_WINDOWS_PREFIX/include/"
  korvel_part_pc fftw3 "FFTW in double precision (static)" "${version%%-*}" -lfftw3 ""
  rm -rf "$work"
  touch "$stamp"
  echo "   FFTW for Windows built in $((SECONDS - started)) s"
}

# RtAudio, a static library: one C++ file, with the WASAPI and DirectSound
# APIs (ASIO needs a vendor's SDK, which Debian's source leaves out), and the
# system libraries those two link with; patched so that a WASAPI stream
# without the low-latency engine period opens in the ordinary shared mode.
korvel_rtaudio_apis=(-D__WINDOWS_WASAPI__ -D__WINDOWS_DS__)
korvel_rtaudio_libs="-lrtaudio -lksuser -lmfplat_delay -lmfuuid -lwmcodecdspuuid -ldsound -lwinmm -lole32 -luuid"
# Media Foundation's functions that WASAPI's streams use, loaded when first
# called: Windows' "N" editions lack it, and the programs start there too.
korvel_mfplat_functions=(MFCreateMediaType MFCreateMemoryBuffer MFCreateSample MFShutdown MFStartup)

korvel_windows_rtaudio() {
  local version stamp source work
  local patch=$KORVEL_ROOT/packaging/windows/rtaudio-wasapi-shared-mode.patch
  version=$(korvel_debian_version librtaudio-dev)
  stamp=$(korvel_part_stamp rtaudio "$version" "${korvel_rtaudio_apis[@]}" "$korvel_rtaudio_libs" \
    "${korvel_mfplat_functions[@]}" "$(cat "$patch")")
  [ -f "$stamp" ] && return 0
  echo "== RtAudio $version for Windows"
  source=$KORVEL_CACHE/rtaudio-$version
  korvel_fetch_source rtaudio "$version" "$source"
  # The patch goes to a copy: the unpacked source stays as Debian has it.
  work=$KORVEL_CACHE/work-rtaudio
  rm -rf "$work"
  mkdir -p "$work"
  cp "$source/RtAudio.cpp" "$source/RtAudio.h" "$work/"
  patch -s -d "$work" -p1 <"$patch"
  x86_64-w64-mingw32-g++-posix -O2 "${korvel_rtaudio_apis[@]}" -c "$work/RtAudio.cpp" \
    -o "$work/RtAudio.o"
  rm -f "$KORVEL_WINDOWS_PREFIX"/.rtaudio-* "$KORVEL_WINDOWS_PREFIX/lib/librtaudio.a"
  mkdir -p "$KORVEL_WINDOWS_PREFIX/include/rtaudio" "$KORVEL_WINDOWS_PREFIX/lib"
  x86_64-w64-mingw32-ar rcs "$KORVEL_WINDOWS_PREFIX/lib/librtaudio.a" "$work/RtAudio.o"
  printf '%s\n' "LIBRARY MFPlat.dll" EXPORTS "${korvel_mfplat_functions[@]}" >"$work/mfplat.def"
  x86_64-w64-mingw32-dlltool --input-def "$work/mfplat.def" \
    --output-delaylib "$KORVEL_WINDOWS_PREFIX/lib/libmfplat_delay.a"
  cp "$source/RtAudio.h" "$KORVEL_WINDOWS_PREFIX/include/rtaudio/"
  korvel_part_pc rtaudio "RtAudio on WASAPI and DirectSound (static)" "${version%%~*}" \
    "$korvel_rtaudio_libs" "-I\${prefix}/include/rtaudio ${korvel_rtaudio_apis[*]}"
  rm -rf "$work"
  touch "$stamp"
}
