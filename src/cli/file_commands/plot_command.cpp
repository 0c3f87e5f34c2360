#include "cli/file_commands/plot_command.h"

#include <QBuffer>
#include <QGuiApplication>
#include <string>

#include "cli/file_commands/preset_graph.h"
#include "cli/kit/output_file.h"
#include "model/value_lists.h"
#include "plot/graph_renderer.h"

namespace korvel {

namespace {

void SavePng(const QImage& image, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the graph as PNG");
  SaveOutputFile(path, png);
}

// A command-line tool prints its own messages only, not the toolkit's
// (such as the warning about a missing XDG_RUNTIME_DIR).
void QuietToolkitMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

constexpr int kShowAll = -1;  // no --channel: every channel

}  // namespace

int Plot(const Arguments& args) {
  const CommandLine line =
      ParseCommandLine("plot", args, {"FILE"}, {"-o", "--channel", "--measurement"});
  const std::string& input = line.operands[0];
  const auto output = line.Value("-o");
  if (!output) throw UsageError("plot: -o OUT.png missing");
  const auto channelName = line.Value("--channel");
  const int channel = channelName ? ChannelNamed(*channelName) : kShowAll;
  const auto measurement = line.Value("--measurement");
  if (measurement && channel == kShowAll) {
    throw UsageError("plot: --measurement M needs --channel NAME");
  }
  if (input == "-" && measurement == "-") {
    throw UsageError("plot: only one of FILE and M can be \"-\"");
  }
  std::vector<std::string> inputs = {input};
  if (measurement) inputs.push_back(*measurement);
  RefuseInputAsOutput(*output, inputs);
  PresetGraph graph = PresetGraphFromFile(input);
  if (measurement) AddMeasurement(graph, channel, *measurement);

  // Rendering text needs a GUI application, but never a screen: an on-screen
  // platform named by the environment would abort where there is no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietToolkitMessages);
  int argc = 1;
  char name[] = "korvelctl";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  GraphRenderer renderer;
  const GraphScene scene{graph.settings, graph.curves, graph.state};
  if (channel != kShowAll) {
    // As with the editor window open on that channel.
    graph.state.mode = GraphMode::Channel;
    graph.state.selectedBand = BandIndexOf(channel, 0);
    renderer.RedrawChannel(channel, scene);
  } else {
    renderer.RedrawShowAll(scene);
  }
  SavePng(renderer.Plot(), *output);
  return 0;
}

}  // namespace korvel
