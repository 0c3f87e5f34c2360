#include "ui/kit/step_names.h"

#include <QRegularExpression>
#include <array>

#include "model/dsp_settings.h"
#include "model/value_lists.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A snapshot's label: the user's numbered ones and the program's own.
QString LabelName(const QString& label) {
  static const QRegularExpression numbered(QStringLiteral("^Snapshot (\\d+)$"));
  static const QRegularExpression recall(QStringLiteral("^Before recall (.*)$"));
  static const QRegularExpression load(QStringLiteral("^Before load (.*)$"));
  if (const auto match = numbered.match(label); match.hasMatch()) {
    return Korvel::tr("Snapshot %1").arg(match.captured(1));
  }
  if (label == u"Before connect") return Korvel::tr("Before connect");
  if (const auto match = recall.match(label); match.hasMatch()) {
    return Korvel::tr("Before recall %1").arg(match.captured(1));
  }
  if (const auto match = load.match(label); match.hasMatch()) {
    return Korvel::tr("Before load %1").arg(match.captured(1));
  }
  return label;
}

// The words of a change as the settings' comparison and the send queue write
// them, longest first where one holds another.
const std::array<const char*, 17> kChangeWords = {
    QT_TRANSLATE_NOOP("Korvel", "the channel copy"),
    QT_TRANSLATE_NOOP("Korvel", "channel settings"),
    QT_TRANSLATE_NOOP("Korvel", "crossover"),
    QT_TRANSLATE_NOOP("Korvel", "not muted"),
    QT_TRANSLATE_NOOP("Korvel", "muted"),
    QT_TRANSLATE_NOOP("Korvel", "PEQ gain"),
    QT_TRANSLATE_NOOP("Korvel", "shelf gain"),
    QT_TRANSLATE_NOOP("Korvel", "gain"),
    QT_TRANSLATE_NOOP("Korvel", "delay"),
    QT_TRANSLATE_NOOP("Korvel", "band"),
    QT_TRANSLATE_NOOP("Korvel", "limiter"),
    QT_TRANSLATE_NOOP("Korvel", "routing"),
    QT_TRANSLATE_NOOP("Korvel", "threshold"),
    QT_TRANSLATE_NOOP("Korvel", "attack"),
    QT_TRANSLATE_NOOP("Korvel", "release"),
    QT_TRANSLATE_NOOP("Korvel", "ratio"),
    QT_TRANSLATE_NOOP("Korvel", "parts"),
};

QString ChangeWords(QString text) {
  // Marked, then replaced, so a translation is never translated again.
  QStringList shown;
  const auto replace = [&](std::string_view english, const auto& translated) {
    const QRegularExpression whole(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(Utf8(english))));
    const QString mark = QStringLiteral("\x01%1\x02").arg(shown.size());
    const QString before = text;
    text.replace(whole, mark);
    shown.append(text != before ? translated() : QString());
  };
  for (int channel = 0; channel < kChannelCount; ++channel) {
    replace(ChannelNames[channel], [channel] { return ChannelName(channel); });
  }
  for (const char* word : kChangeWords) replace(word, [word] { return Tr(word); });
  for (qsizetype i = 0; i < shown.size(); ++i) {
    text.replace(QStringLiteral("\x01%1\x02").arg(i), shown[i]);
  }
  return LocalNumber(text.toStdString());
}

}  // namespace

QString SnapshotName(std::string_view english) {
  const QString text = Utf8(english);
  // The label, then ", " and when it was taken.
  const qsizetype comma = text.lastIndexOf(QStringLiteral(", "));
  if (comma < 0) return LabelName(text);
  return LabelName(text.left(comma)) + text.mid(comma);
}

QString StepName(std::string_view english) {
  const QString text = Utf8(english);
  static const QRegularExpression reset(QStringLiteral("^Reset (.+) filters$"));
  static const QRegularExpression copy(QStringLiteral("^Copy (.+) to (.+)$"));
  static const QRegularExpression import(QStringLiteral("^Import into (.+)$"));
  static const QRegularExpression restore(QStringLiteral("^Restore (.+)$"));
  if (const auto match = reset.match(text); match.hasMatch()) {
    return Korvel::tr("Reset %1 filters").arg(ChangeWords(match.captured(1)));
  }
  if (const auto match = copy.match(text); match.hasMatch()) {
    return Korvel::tr("Copy %1 to %2")
        .arg(ChangeWords(match.captured(1)), ChangeWords(match.captured(2)));
  }
  if (const auto match = import.match(text); match.hasMatch()) {
    return Korvel::tr("Import into %1").arg(ChangeWords(match.captured(1)));
  }
  if (const auto match = restore.match(text); match.hasMatch()) {
    return Korvel::tr("Restore %1").arg(SnapshotName(match.captured(1).toStdString()));
  }
  return ChangeWords(text);
}

}  // namespace korvel
