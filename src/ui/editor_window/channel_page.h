#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "editing/editing_session.h"
#include "editing/numeric_field.h"
#include "ui/editor_window/lazy_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvel {

class FieldEditor;
class NumericFieldEvents;
class SpinButtons;
struct DraggedBand;

// A channel's page: the "XOver" group (high-pass and low-pass frequency and
// type) and the "EQ" group with eight band rows (number, frequency, gain,
// Q, type), each numeric field with its spin buttons, and "Reset".
class ChannelPage : public LazyPage {
 public:
  ChannelPage(int channel, EditingSession& session, FieldEditor& editor,
              NumericFieldEvents& fieldEvents, QWidget* parent = nullptr);

  int channel() const { return channel_; }

  // The refresh of the bands (frequency, gain, Q, type, then the Q rule when
  // `qRule`) and of the crossover's types and frequencies; runs nothing.
  void RefreshBands(bool qRule);
  void RefreshCrossoverTypes();
  void RefreshCrossoverFrequencies();

  // After a filter reset: the rows as laid out, the Q fields enabled.
  void ShowDefaultBands();
  // A point dragged on the plot: the band's frequency and gain fields.
  void ShowDraggedBand(const DraggedBand& dragged);

  // The name of the channel's measurement file, empty for none: "Clear"
  // and "Fit…" are enabled with one, and "Clear" names it.
  void ShowMeasurementFile(const std::string& fileName);

  // "Reset" was clicked.
  std::function<void()> onReset;
  // "Import…" and "Measurement…" were clicked, "Clear", a file was dropped
  // on the page.
  std::function<void()> onImport;
  std::function<void()> onMeasurement;
  std::function<void()> onClearMeasurement;
  // "Fit…" was clicked (enabled while the channel has a measurement).
  std::function<void()> onFit;
  // "Measure…" was clicked (an output's page alone has it).
  std::function<void()> onMeasure;
  std::function<void(const std::string& path)> onFileDropped;

 private:
  static constexpr int kNumericKinds = 5;
  struct FieldControls {
    QLineEdit* edit = nullptr;
    SpinButtons* spin = nullptr;
  };

  // Every control of the page; new ones are made here too, so that they come
  // with the page.
  void Build() override;
  void CreateCrossoverGroup();
  void CreateEqGroup();
  void CreateFileButtons();
  void AddNumericField(QWidget& parent, int editNumber, FieldId field, QRect edit, QPoint spin);
  FieldControls& Controls(FieldId field);
  void ShowField(FieldId field);
  void ShowQRule(int band);

  int channel_;
  EditingSession& session_;
  FieldEditor& editor_;
  NumericFieldEvents& fieldEvents_;
  // Before the page is made: the Q rule of the refresh of the bands it
  // missed (none: the rows as laid out), and the measurement file's name.
  std::optional<bool> bandsRefreshed_;
  std::string measurementFileName_;
  std::array<std::array<FieldControls, kBandsPerChannel>, 3> bandFields_{};
  std::array<FieldControls, 2> crossoverFields_{};
  std::array<QComboBox*, kBandsPerChannel> bandTypes_{};
  std::array<QComboBox*, 2> crossoverTypes_{};
  QWidget* crossoverGroup_ = nullptr;
  QPushButton* clearMeasurement_ = nullptr;
  QPushButton* fit_ = nullptr;
  QLabel* measurementFile_ = nullptr;
};

}  // namespace korvel
