// korvel-controller: the main window and the editor window over the link to
// the processor. Closing the main window ends the program at once.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/early_font_configuration.h"
#include "app/file_size_limit.h"
#include "app/program.h"
#include "app/qt_log_sink.h"
#include "app/remembered_places.h"
#include "app/screen_scale.h"
#include "app/windows_console.h"
#include "model/printable_text.h"
#include "model/program_version.h"
#include "serial/port_choice.h"
#include "server/serve_options.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/languages.h"
#include "ui/main_window/main_window.h"

namespace korvel {
namespace {

constexpr char kProgram[] = "korvel-controller";

void PrintHelp() {
  std::printf(
      "Usage: %s [OPTION]...\n"
      "The desktop control program of the Korvel 2-in/4-out audio processor.\n"
      "\n"
      "      --language CODE  show the windows in CODE: en, de, fr, es, pt_BR,\n"
      "                   zh_CN or ja (by default the one last chosen in the\n"
      "                   windows' Language list, or the desktop's own)\n"
      "      --port NAME  connect to the serial port NAME (as korvelctl --port does),\n"
      "                   tcp://HOST:PORT for one served on the network (ser2net)\n"
      "      --serve ADDR:PORT  serve the HTTP API and the phone page of korvel-server\n"
      "                   over this session (127.0.0.1:8080; any other address\n"
      "                   needs --token-file F, and --read-token-file F adds a\n"
      "                   token that may only watch)\n"
      "      --verbose    print the log of the link on standard error: each frame\n"
      "                   sent (>) and received (<) in hexadecimal, the port opened\n"
      "                   and closed, each time-out and what it ended, the USB\n"
      "                   history and the files read and written, one a line after\n"
      "                   the seconds since the port opened\n"
      "  -h, --help       display this help and exit\n"
      "      --version    output version information and exit\n"
      "\n"
      "The processor is found on the last serial port the system lists, or over USB.\n"
      "KORVEL_SERIAL_PORTS, device paths separated by ':', lists exactly those ports\n"
      "instead (for example the pseudo-terminal of korvel-sim); --port lists NAME\n"
      "alone. 'korvelctl ports' shows what the program looks at.\n",
      kProgram);
}

// GNU style. The two informational options are answered before Qt looks
// for a display, so they work without one.
std::optional<int> AnswerInformationalOption(int argc, char** argv) {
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
  return std::nullopt;
}

int UsageFailure(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, reason.c_str(),
               kProgram);
  return 2;
}

// What is left once Qt has taken its own options (-platform, ...): only
// --verbose, --language CODE, --port NAME, which makes NAME the one port
// listed, and the API's --serve ADDR:PORT with its token files (each also
// as --opt=VALUE).
struct ProgramOptions {
  std::optional<std::string> language;
  std::optional<ServeOptions> serve;
};
std::optional<int> TakeArguments(const QStringList& arguments, ProgramOptions& taken) {
  ServeOptions serve;
  bool serving = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString word = arguments[i];
    if (word == QLatin1String("--verbose")) continue;
    std::optional<QString> value;
    if (const qsizetype equals = word.indexOf(u'='); word.startsWith(u"--") && equals > 0) {
      value = word.mid(equals + 1);
      word = word.left(equals);
    }
    if (word != u"--port" && word != u"--language" && word != u"--serve" &&
        word != u"--token-file" && word != u"--read-token-file") {
      return UsageFailure("unrecognized option '" + PrintableText(word.toStdString()) + "'");
    }
    if (!value) {
      if (++i == arguments.size()) {
        return UsageFailure("option '" + word.toStdString() + "' requires a value");
      }
      value = arguments[i];
    }
    if (value->isEmpty()) return UsageFailure(word.toStdString() + " needs a value");
    const std::string given = value->toStdString();
    if (word == u"--language") {
      const auto shipped = ShippedLanguage(given);
      if (!shipped) {
        return UsageFailure("--language: no language '" + PrintableText(given) +
                            "'; en, de, fr, es, pt_BR, zh_CN and ja are shipped");
      }
      taken.language = std::string(*shipped);
    } else if (word == u"--serve") {
      serving = true;
      serve.listen = given;
    } else if (word == u"--token-file") {
      serve.tokenFile = given;
    } else if (word == u"--read-token-file") {
      serve.readTokenFile = given;
    } else if (const auto listed = ListOnlyPort(given); !listed) {
      return UsageFailure("--port: " + listed.failure().reason);
    }
  }
  if (!serving && (!serve.tokenFile.empty() || !serve.readTokenFile.empty())) {
    return UsageFailure("--token-file and --read-token-file go with --serve");
  }
  if (serving) taken.serve = serve;
  return std::nullopt;
}

// Without a display Qt's platform plugin warns (under qt.qpa.*) and then
// aborts inside the QApplication constructor. While that runs, the plugin's
// lines are held back; a fatal one becomes one line that says what is
// missing and status 1, and the held lines are shown once the display is up.
struct HeldMessage {
  QtMsgType type;
  const char* category;  // static in Qt
  QString text;
};
QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> held;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: no display; it needs a desktop session (or xvfb-run)\n", kProgram);
    std::_Exit(1);
  }
  if (context.category && std::string_view(context.category).starts_with("qt.qpa."))
    held.push_back({type, context.category, text});
  else
    qtHandler(type, context, text);
}

void ShowHeldMessages() {
  qInstallMessageHandler(qtHandler);
  for (const HeldMessage& m : held)
    qtHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
  held.clear();
}

int Run(QApplication& app, const std::optional<std::string>& language,
        std::optional<ServeSetup> serve) {
  QApplication::setDesktopFileName(QString::fromLatin1(kProgram));

  RememberedPlaces places;
  const std::string kept = places.LanguageChoice();
  const std::string shown = language.value_or(kept);
  // Before any window, so that each text is made once, in its language.
  UseLanguage(ChosenLanguage(shown));
  QtDialogs dialogs;
  dialogs.UseFolders(places);
  Program program(dialogs, &places);
  program.windows().StartWithLanguage(kept, shown);
  if (serve && !program.ServeApi(std::move(*serve))) {
    return UsageFailure("--serve: this build of the program has no server");
  }
  // Closed before it was ever painted: the user has already ended the program.
  if (!program.Start()) return 0;
  return app.exec();
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  korvel::WriteToTheStartingConsole();
  korvel::FailWritesPastTheFileSizeLimit();
  if (const auto status = korvel::AnswerInformationalOption(argc, argv)) return *status;
  korvel::EarlyFontConfiguration fonts;
  korvel::qtHandler = qInstallMessageHandler(korvel::HoldPlatformMessages);
  korvel::FitScaleFactorToScreen(korvel::kProgram, argc, argv, korvel::kMainWindowOuterSize);
  QApplication app(argc, argv);
  korvel::ShowHeldMessages();
  app.setApplicationName(QString::fromLatin1(korvel::kProgram));
  app.setApplicationVersion(QString::fromLatin1(
      korvel::kProgramVersion.data(), static_cast<qsizetype>(korvel::kProgramVersion.size())));
  korvel::ProgramOptions options;
  if (const auto status = korvel::TakeArguments(app.arguments(), options)) return *status;
  std::optional<korvel::ServeSetup> setup;
  if (options.serve) {
    auto prepared = korvel::PrepareServe(*options.serve);
    if (!prepared) return korvel::UsageFailure(prepared.failure().reason);
    setup = std::move(*prepared);
  }
  if (app.arguments().contains(QLatin1String("--verbose"))) korvel::PrintLogOnStandardError();
  fonts.Wait();
  return korvel::Run(app, options.language, std::move(setup));
}
