#include "cli/plot_command.h"

#include <QBuffer>
#include <QGuiApplication>
#include <optional>
#include <string>

#include "cli/channel_name.h"
#include "cli/output_file.h"
#include "cli/preset_graph.h"
#include "eq/graph_renderer.h"

namespace korvel {

namespace {

struct PlotRequest {
  std::string input;
  std::string output;
  std::optional<int> channel;
};

PlotRequest ParsePlotArguments(const Arguments& args) {
  PlotRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "-o" && hasValue) {
      request.output = args[++i];
    } else if (args[i] == "--channel" && hasValue) {
      request.channel = ChannelNamed(args[++i]);
    } else if (request.input.empty()) {
      RefuseOption("plot", args[i]);
      request.input = args[i];
    } else {
      throw UsageError("plot: one FILE only");
    }
  }
  if (request.input.empty()) throw UsageError("plot: FILE missing");
  if (request.output.empty()) throw UsageError("plot: -o OUT.png missing");
  return request;
}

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

}  // namespace

int Plot(const Arguments& args) {
  const PlotRequest request = ParsePlotArguments(args);
  RefuseInputAsOutput(request.output, {request.input});
  PresetGraph graph = PresetGraphFromFile(request.input);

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
  if (request.channel) {
    // As with the editor window open on that channel.
    graph.state.mode = GraphMode::Channel;
    graph.state.selectedBand = BandIndexOf(*request.channel, 0);
    renderer.RedrawChannel(*request.channel, scene);
  } else {
    renderer.RedrawShowAll(scene);
  }
  SavePng(renderer.Plot(), request.output);
  return 0;
}

}  // namespace korvel
