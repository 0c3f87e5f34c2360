#include "parts/part_library.h"

#include <algorithm>
#include <cctype>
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
#ifdef __linux__
#include <elf.h>

#include <fstream>
#include <type_traits>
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

#ifdef __linux__
// Why FILE, a library of this system's kind, is cut short, if it is. The loader maps its
// segments as its headers give them, and one that the file ends before (a copy or an
// install that did not finish) ends the program with SIGBUS when first touched, where it
// should fail to load. What is not such a library the loader itself refuses in words.
std::optional<std::string> CutShort(const fs::path& file) {
  using Header = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
  using Segment = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  Header header{};
  if (error || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (std::char_traits<char>::compare(reinterpret_cast<const char*>(header.e_ident), ELFMAG,
                                      SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_phentsize != sizeof(Segment))
    return std::nullopt;
  const std::string cut = "it is cut short (" + std::to_string(size) + " bytes)";
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Segment segment{};
    in.seekg(static_cast<std::streamoff>(header.e_phoff + std::uintmax_t{i} * sizeof segment));
    if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) return cut;
    if (segment.p_type == PT_LOAD &&
        (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
      return cut;
  }
  return std::nullopt;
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
  // Windows' messages end in a line break.
  while (!failure.reason.empty() && std::isspace(static_cast<unsigned char>(failure.reason.back())))
    failure.reason.pop_back();
#else
#ifdef __linux__
  if (std::optional<std::string> cut = CutShort(file)) {
    failure.reason = *cut;
    return std::nullopt;
  }
#endif
  if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  const char* why = dlerror();
  failure.reason = why ? why : "the system's loader gave no reason";
#endif
  return std::nullopt;
}

Part Load(std::string_view name) {
  Part part;
  if (!PlainName(name)) {
    std::string reason = "\"";  // appended, not prefixed: GCC 12 warns falsely on the prefix
    reason.append(name).append("\" is not the name of a part.");
    part.failure = Failure{0, reason};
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
      // The system's loader often names the file itself.
      if (failure.reason.rfind(file.string() + ": ", 0) != 0)
        failure.reason = file.string() + ": " + failure.reason;
      if (failure.reason.empty() || failure.reason.back() != '.') failure.reason += '.';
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
