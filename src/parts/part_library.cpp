#include "parts/part_library.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace korvel {
namespace {

namespace fs = std::filesystem;

struct Part {
  void* handle = nullptr;
  fs::path file;
  std::optional<Failure> failure;  // why it did not load; kept for every later call
};

std::string FileName(std::string_view name) {
#if defined(_WIN32)
  return std::string(name) + ".dll";
#elif defined(__APPLE__)
  return "lib" + std::string(name) + ".dylib";
#else
  return "lib" + std::string(name) + ".so";
#endif
}

// Parts are named in the code, never by a user; a name that could walk out of
// the folders is refused all the same.
bool PlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

fs::path ExecutablePath() {
#if defined(_WIN32)
  // The module this code is linked into: the program itself.
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&ExecutablePath), &module))
    return {};
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return fs::path(path);
    }
    path.resize(path.size() * 2);
  }
#elif defined(__linux__)
  // Absolute and with links resolved, wherever the program was started from.
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : path;
#else
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ExecutablePath), &info) == 0 || !info.dli_fname) return {};
  std::error_code error;
  fs::path path = fs::weakly_canonical(info.dli_fname, error);
  return error ? fs::path() : path;
#endif
}

#ifdef KORVEL_BUILD_TREE
bool Within(const fs::path& file, const fs::path& folder) {
  auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return end == folder.end();
}
#endif

// Opens FILE, or says why the system could not.
std::optional<void*> Open(const fs::path& file, Failure& failure) {
#ifdef _WIN32
  // No message box for a DLL it needs that is missing: the failure says it.
  DWORD oldMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode);
  // The part's own DLLs are looked for beside it first.
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  DWORD code = GetLastError();
  SetThreadErrorMode(oldMode, nullptr);
  if (module) return reinterpret_cast<void*>(module);
  failure.code = static_cast<int>(code);
  failure.reason = std::system_category().message(static_cast<int>(code));
#else
  if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  const char* why = dlerror();
  failure.reason = why ? why : "the system's loader gave no reason";
#endif
  return std::nullopt;
}

Part Load(std::string_view name) {
  Part part;
  if (!PlainName(name)) {
    part.failure = Failure{0, "\"" + std::string(name) + "\" is not the name of a part."};
    return part;
  }
  const std::string fileName = FileName(name);
  std::string searched;
  for (const fs::path& folder : PartFolders()) {
    fs::path file = folder / fileName;
    std::error_code error;
    if (!fs::exists(file, error)) {
      searched += (searched.empty() ? "" : ", ") + folder.string();
      continue;
    }
    part.file = file;
    Failure failure;
    if (std::optional<void*> handle = Open(file, failure)) {
      part.handle = *handle;
    } else {
      failure.reason = file.string() + " could not be loaded: " + failure.reason;
      part.failure = failure;
    }
    return part;
  }
  part.failure = Failure{0, fileName + " is in none of its folders (" + searched + ")."};
  return part;
}

}  // namespace

std::vector<fs::path> PartFolders() {
  std::vector<fs::path> folders;
  auto add = [&folders](fs::path folder) {
    folder = folder.lexically_normal();
    if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(std::move(folder));
  };
  const fs::path executable = ExecutablePath();
  if (!executable.empty()) {
    const fs::path folder = executable.parent_path();
    add(folder);
#ifdef KORVEL_PARTS_INSTALLED
    add(folder / KORVEL_PARTS_INSTALLED);
#endif
  }
#ifdef KORVEL_BUILD_TREE
  // Only the build tree's own programs look there: an installed program never
  // loads code from where it was once built.
  if (!executable.empty() && Within(executable, fs::path(KORVEL_BUILD_TREE).lexically_normal()))
    add(KORVEL_PARTS_BUILT);
#endif
  return folders;
}

Result<void*> PartFunction(std::string_view name, const char* function) {
  static std::mutex mutex;
  static std::map<std::string, Part, std::less<>> parts;
  std::lock_guard lock(mutex);
  auto found = parts.find(name);
  if (found == parts.end()) found = parts.emplace(std::string(name), Load(name)).first;
  const Part& part = found->second;
  if (part.failure) return *part.failure;
#ifdef _WIN32
  void* address =
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(part.handle), function));
#else
  void* address = dlsym(part.handle, function);
#endif
  if (!address) return Failure{0, part.file.string() + " has no function " + function + "."};
  return address;
}

}  // namespace korvel
