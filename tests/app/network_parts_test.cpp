// The windowed program maps no network library until a tcp:// port or
// --serve needs one: the socket and the server come from the program's
// network and server parts, loaded then.

#include <gtest/gtest.h>

#include <optional>

#include "app/program.h"
#include "clock/qt_clock.h"
#include "support/mapped_libraries.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

std::string NetworkMapped() {
  return LibrariesMapped({"libkorvel_network", "libkorvel_serve", "libQt6Network",
                          "libQt6WebSockets", "libkrb5", "libgssapi"});
}

TEST(NetworkParts, TheProgramMapsNoNetworkLibraryUntilATcpPortOrServingNeedsOne) {
  {
    ScriptedDialogs dialogs;
    Program program(dialogs, nullptr);
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(NetworkMapped(), "");

    // Nothing listens on port 1: the part answers, in the system's words.
    std::optional<Result<>> opened;
    program.link().serial().Open("tcp://127.0.0.1:1",
                                 [&](const Result<>& answer) { opened = answer; });
    QtClock clock;
    ASSERT_TRUE(clock.RunUntil([&] { return opened.has_value(); }, Milliseconds(3000)));
    ASSERT_FALSE(*opened);
    EXPECT_EQ(opened->failure().reason.find("could not be loaded"), std::string::npos)
        << opened->failure().reason;
    EXPECT_EQ(LibrariesMapped(
                  {"libkorvel_network", "libkorvel_serve", "libQt6Network", "libQt6WebSockets"}),
              "libkorvel_network\nlibQt6Network\n");
  }

  ScriptedDialogs dialogs;
  Program program(dialogs, nullptr);
  ASSERT_TRUE(program.ServeApi({"127.0.0.1", 0, AccessTokens("", "")}));
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
  EXPECT_NE(NetworkMapped().find("libkorvel_serve\n"), std::string::npos) << NetworkMapped();
  EXPECT_NE(NetworkMapped().find("libQt6WebSockets\n"), std::string::npos) << NetworkMapped();
}

}  // namespace
}  // namespace korvel
