/*
 * Supplies the page, the API's description and the plot from resources built into the program. The
 * description is loaded once in the constructor, while a page file is read at each request.
 * ResponsePng and ResponseJson both compute the curves afresh from the settings with
 * RecomputeAfterImage, so for the same settings the picture and the numbers rest on the same
 * calculation.
 */
#include "server/qt_api_resources.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "plot/graph_renderer.h"
#include "settings_json/response_json.h"

// The resources of a static library are registered by hand.
static void InitResources() { Q_INIT_RESOURCE(server); }

namespace korvel {

namespace {

constexpr std::string_view kPageFolder = ":/korvel-server/page/";

// A resource that cannot be opened gives an empty string, not an error.
std::string Resource(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

struct PageFileType {
  std::string_view name;
  std::string_view type;
};
// The page's files; nothing else is served.
constexpr PageFileType kPageFiles[] = {
    {"index.html", "text/html; charset=utf-8"},
    {"page.css", "text/css; charset=utf-8"},
    {"page.js", "text/javascript; charset=utf-8"},
};

}  // namespace

QtApiResources::QtApiResources() {
  // Has to come before the first Resource call, which would find nothing in an unregistered
  // resource.
  InitResources();
  openApi_ = Resource(":/korvel-server/openapi.json");
}

std::optional<HttpResponse> QtApiResources::PageFile(std::string_view path) const {
  // The path must not be empty, as substr(1) would throw. "/page.css" is looked up as "page.css".
  const std::string_view name = path == "/" ? "index.html" : path.substr(1);
  for (const PageFileType& file : kPageFiles) {
    // A name has to equal an entry of the table before it becomes part of a resource path.
    if (file.name != name) continue;
    HttpResponse response{
        200, std::string(file.type), Resource(std::string(kPageFolder) + std::string(name)), {}};
    // The page runs only its own script and talks only to this server.
    response.headers.emplace_back("Content-Security-Policy",
                                  "default-src 'self'; img-src 'self' blob: data:; "
                                  "connect-src 'self'; frame-ancestors 'none'");
    response.headers.emplace_back("Referrer-Policy", "no-referrer");
    return response;
  }
  return std::nullopt;
}

std::string QtApiResources::ResponsePng(const DspSettings& settings, std::optional<int> channel,
                                        int width) const {
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, settings);
  // Sharp on a phone's dense screen.
  GraphRenderer renderer(kGraphGeometry, width > kGraphGeometry.width ? 2 : 1);
  const GraphScene scene{settings, curves, state};
  if (channel) {
    state.mode = GraphMode::Channel;
    state.selectedBand = BandIndexOf(*channel, 0);
    renderer.RedrawChannel(*channel, scene);
  } else {
    renderer.RedrawShowAll(scene);
  }
  // The plot is drawn at one of two fixed scales and then brought to exactly `width`; the height
  // follows in proportion.
  const QImage image = renderer.Plot().scaledToWidth(width, Qt::SmoothTransformation);
  QByteArray png;
  // The buffer writes straight into `png`, so `png` is declared first and outlives it.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toStdString();
}

std::string QtApiResources::ResponseJson(const DspSettings& settings) const {
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, settings);
  return ResponseRows(curves, settings).dump();
}

}  // namespace korvel
