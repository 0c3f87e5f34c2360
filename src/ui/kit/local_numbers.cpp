#include "ui/kit/local_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include "ui/kit/translation.h"

namespace korvel {

QChar DecimalPoint() {
  // The separator is one character in every language shipped.
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QString LocalNumber(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QChar point = DecimalPoint();
  if (point == QLatin1Char('.')) return shown;
  // Only a point before a digit separates decimals ("1.5 dB", "1.2:1").
  for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i] == QLatin1Char('.') && shown[i + 1].isDigit()) shown[i] = point;
  }
  return shown;
}

namespace {

// Whichever separator the text was shown with.
QString Reshown(const QString& text) {
  QString canonical = text;
  canonical.replace(QLatin1Char(','), QLatin1Char('.'));
  return LocalNumber(canonical.toStdString());
}

}  // namespace

void ShowNumber(QLineEdit& field, std::string_view text) {
  field.setText(LocalNumber(text));
  // What the field holds then, typed or shown: a field holds a number alone.
  if (!field.property("korvelNumber").isValid()) {
    field.setProperty("korvelNumber", true);
    KeepShown(field, "number", [&field] {
      const QString reshown = Reshown(field.text());
      if (field.text() != reshown) field.setText(reshown);
    });
  }
}

void ShowNumber(QLabel& label, std::string_view text) {
  SetLiveText(label, TextRole::Caption, [text = std::string(text)] { return LocalNumber(text); });
}

std::string CanonicalNumber(const QString& text) {
  QString canonical = text;
  const QChar point = DecimalPoint();
  if (point != QLatin1Char('.')) canonical.replace(point, QLatin1Char('.'));
  return canonical.toStdString();
}

}  // namespace korvel
