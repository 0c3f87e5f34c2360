/*
 * Paints a one-row legend of line samples with their names. ShowFit chooses between two and three
 * entries, and sets the place and the screen reader's text to match; paintEvent reads the same
 * flag. The widget starts hidden, and its owner decides when it is seen.
 */
#include "ui/graph/measurement_key.h"

#include <QFontMetrics>
#include <QPainter>

#include "eq/graph/graph_colours.h"
#include "plot/graph_renderer.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

// In the graph panel, right of the caption and above the plot; wider, to
// the left, with a proposed fit.
constexpr QRect kKeyPlace{716, 5, 236, 16};
// Both places end at x = 952 (716 + 236 and 596 + 356), so the right edge stays put.
constexpr QRect kKeyPlaceWithFit{596, 5, 356, 16};
constexpr int kSampleLength = 22;
constexpr int kGap = 14;

QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace

MeasurementKey::MeasurementKey(QWidget& panel) : QWidget(&panel) {
  setObjectName("MeasurementKey");
  setGeometry(kKeyPlace);
  setFont(GraphRenderer::ScaleFont());
  // Painted: shown again in a new language.
  KeepShown(*this, "key", [this] { update(); });
  setAttribute(Qt::WA_TransparentForMouseEvents);
  ShowFit(false);
  hide();
}

void MeasurementKey::ShowFit(bool shown) {
  // The flag starts as false, so without the test for an empty name the constructor's
  // ShowFit(false) would return before setting one.
  if (shown == fitShown_ && !accessibleName().isEmpty()) return;
  fitShown_ = shown;
  setGeometry(shown ? kKeyPlaceWithFit : kKeyPlace);
  SetTranslated(*this, TextRole::AccessibleName,
                shown
                    ? QT_TRANSLATE_NOOP("Korvel",
                                        "Key: dotted, measured; dashed, measured + EQ; green "
                                        "dashed, measured + fit")
                    : QT_TRANSLATE_NOOP("Korvel", "Key: dotted, measured; dashed, measured + EQ"));
  update();
}

void MeasurementKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kPlotBackground));
  const QFontMetrics metrics(font());
  const int middle = height() / 2;
  // Centres the text's height: at height 16, ascent 11 and descent 3 the baseline is 12, and the
  // text spans 1 to 15.
  const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
  int x = 0;
  for (const auto& [line, colour, text] :
       {std::tuple{GraphRenderer::MeasurementLine::Measured, kMeasuredCurve,
                   QT_TRANSLATE_NOOP("Korvel", "measured")},
        std::tuple{GraphRenderer::MeasurementLine::Corrected, kCorrectedCurve,
                   QT_TRANSLATE_NOOP("Korvel", "measured + EQ")},
        std::tuple{GraphRenderer::MeasurementLine::Corrected, kFittedCurve,
                   QT_TRANSLATE_NOOP("Korvel", "measured + fit")}}) {
    // Leaving the loop is enough because the fit is the last entry; its colour tells it from the
    // other Corrected line.
    if (colour == kFittedCurve && !fitShown_) break;
    GraphRenderer::DrawMeasurementSample(painter, line, {x, middle}, kSampleLength,
                                         ToQColor(colour));
    x += kSampleLength + 4;
    painter.setPen(ToQColor(kScaleText));
    const QString shown = Tr(text);
    painter.drawText(x, baseline, shown);
    x += metrics.horizontalAdvance(shown) + kGap;
  }
}

}  // namespace korvel
