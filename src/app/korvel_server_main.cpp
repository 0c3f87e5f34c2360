// korvel-server: the processor from a phone or a home-automation system.
// Headless: one link per processor, kept up, and the HTTP and WebSocket API
// with its page over each one's editing session.

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/file_size_limit.h"
#include "app/qt_log_sink.h"
#include "app/served_device.h"
#include "clock/qt_clock.h"
#include "model/printable_text.h"
#include "model/program_version.h"
#include "server/qt_api_resources.h"
#include "server/api_server.h"
#include "server/serve_options.h"

namespace korvel {
namespace {

// Used for the usage text, the prefix of each message on standard error, the version text and the
// Qt application name.
constexpr char kProgram[] = "korvel-server";

void PrintHelp() {
  std::printf(
      "Usage: %s [OPTION]...\n"
      "Serve the Korvel processor over HTTP: a JSON API under /api/v1 (described at\n"
      "/api/v1/openapi.json), live events on a WebSocket and a page for phones at /.\n"
      "\n"
      "      --device NAME=PORT    a processor named NAME on PORT (a serial port,\n"
      "                            tcp://HOST:PORT, or usb); may be repeated; without\n"
      "                            it one processor 'main' where a connect would look\n"
      "      --listen ADDR:PORT    where to listen (default 127.0.0.1:8080); any address\n"
      "                            but loopback needs --token-file\n"
      "      --token-file F        every request needs the token in F (Authorization:\n"
      "                            Bearer TOKEN, or the page's address + #token=TOKEN);\n"
      "                            F must be readable by its owner alone\n"
      "      --read-token-file F   a second token, which may watch but not change\n"
      "      --verbose             print the links' log on standard error\n"
      "  -h, --help                display this help and exit\n"
      "      --version             output version information and exit\n"
      "\n"
      "Each processor is connected at start and again after a lost link (after 1 s,\n"
      "then twice as long each time up to a minute).\n",
      kProgram);
}

// Returns the exit status 2 so that Parse can store it in status for main to return. The reason
// may quote words from the command line, so it passes through PrintableText before it reaches the
// terminal.
int UsageFailure(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram,
               PrintableText(reason).c_str(), kProgram);
  return 2;
}

struct Arguments {
  // Parse leaves names unique and both halves non-empty. An empty port comes only from main's own
  // default entry.
  std::vector<std::pair<std::string, std::string>> devices;  // name, port
  ServeOptions serve;
  bool verbose = false;
};

// Takes "--opt VALUE" and "--opt=VALUE"; nothing when an option is wrong
// (said on standard error).
std::optional<Arguments> Parse(int argc, char** argv, int& status) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    std::optional<std::string> value;
    // Splits at the first equals sign, so "--device=main=/dev/ttyUSB0" becomes the word "--device"
    // and the value "main=/dev/ttyUSB0".
    if (const std::size_t equals = word.find('=');
        word.starts_with("--") && equals != std::string::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    // Taking the value from the next word advances i, so this may run only once per option. The
    // next word is taken whatever it looks like, even when it begins with dashes.
    const auto take = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < argc) return std::string(argv[++i]);
      return std::nullopt;
    };
    // Takes no value: "--verbose=1" falls through to the check below and is refused as
    // unrecognized.
    if (word == "--verbose" && !value) {
      arguments.verbose = true;
      continue;
    }
    // The name is checked before a value is taken, so an unknown option or a stray word is
    // reported as such and not as lacking a value.
    if (word != "--device" && word != "--listen" && word != "--token-file" &&
        word != "--read-token-file") {
      status = UsageFailure("unrecognized option '" + word + "'");
      return std::nullopt;
    }
    const auto given = take();
    if (!given || given->empty()) {
      status = UsageFailure("option '" + word + "' requires a value");
      return std::nullopt;
    }
    if (word == "--device") {
      const std::size_t equals = given->find('=');
      // Refuses "=PORT", "NAME" and "NAME=". The split is at the first equals sign, so a port may
      // contain further ones but a name cannot.
      if (equals == 0 || equals == std::string::npos || equals + 1 == given->size()) {
        status = UsageFailure("--device takes NAME=PORT, such as main=/dev/ttyUSB0");
        return std::nullopt;
      }
      const std::string name = given->substr(0, equals);
      for (const auto& [known, port] : arguments.devices) {
        if (known == name) {
          status = UsageFailure("--device " + name + " is given twice");
          return std::nullopt;
        }
      }
      arguments.devices.emplace_back(name, given->substr(equals + 1));
    } else if (word == "--listen") {
      // Given again, this option and the token files simply replace the earlier value, unlike
      // --device, which adds up.
      arguments.serve.listen = *given;
    } else if (word == "--token-file") {
      arguments.serve.tokenFile = *given;
    } else {
      arguments.serve.readTokenFile = *given;
    }
  }
  return arguments;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  using namespace korvel;
  FailWritesPastTheFileSizeLimit();
  // Runs over all words before Parse does, so help and version are answered with status 0 even
  // beside a wrong option.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintHelp();
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs(VersionText(kProgram).c_str(), stdout);
      return 0;
    }
  }
  int status = 0;
  auto arguments = Parse(argc, argv, status);
  if (!arguments) return status;
  // Done before the application and the devices are made, so a failure here ends the program with
  // no link begun.
  const auto setup = PrepareServe(arguments->serve);
  if (!setup) {
    std::fprintf(stderr, "%s: %s\n", kProgram, PrintableText(setup.failure().reason).c_str());
    return 1;
  }
  // The empty port is passed on to ServedDevice as it is and shown as "auto" in the API entry.
  if (arguments->devices.empty()) arguments->devices.emplace_back("main", "");

  // The plot's text needs a GUI application, never a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is told of the program name alone, so it does not interpret the options Parse has handled.
  // It keeps a reference to this count, which therefore has to outlive the application.
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  application.setApplicationName(QString::fromLatin1(kProgram));
  if (arguments->verbose) PrintLogOnStandardError();

  QtClock clock;
  // The order of these locals matters: they end in reverse, so the server goes before the
  // resources and devices it uses, and the devices before the clock.
  std::vector<std::unique_ptr<ServedDevice>> devices;
  std::vector<ApiDeviceEntry> entries;
  for (const auto& [name, port] : arguments->devices) {
    auto device = ServedDevice::Make(name, port, clock);
    if (!device) {
      // Returns 2, as for other faults in the command line, while a failure to prepare or start
      // serving returns 1.
      std::fprintf(stderr, "%s: --device %s: %s\n", kProgram, PrintableText(name).c_str(),
                   device.failure().reason.c_str());
      return 2;
    }
    // The entry points into the device on the heap, so the pointer stays good when its owner moves
    // into the vector and when that vector grows.
    entries.push_back({name, port.empty() ? "auto" : port, &(*device)->api()});
    devices.push_back(std::move(*device));
  }
  const QtApiResources resources;
  auto server = Serve(*setup, std::move(entries), resources);
  if (!server) {
    std::fprintf(stderr, "%s: %s\n", kProgram, PrintableText(server.failure().reason).c_str());
    return 1;
  }
  // The port chosen, when 0 asked the system for one.
  const std::string& listen = arguments->serve.listen;
  // Cutting at the last colon keeps an IPv6 host whole: "[::1]:0" gives "[::1]". The port comes
  // from the running server, since the one asked for may have been 0.
  std::fprintf(stderr, "%s: listening on http://%s:%u\n", kProgram,
               PrintableText(listen.substr(0, listen.rfind(':'))).c_str(), (*server)->port());
  return application.exec();
}
