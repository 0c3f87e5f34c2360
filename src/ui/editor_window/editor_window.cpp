/*
 * Builds the editing window: a page control with four function pages followed by one page per
 * channel, and the fit, measure and align boxes that open from it. A change of tab runs through
 * PageChanged to the session, while shortcuts and drops on the graph ask ShownChannel which
 * channel page is to act. Channel pages call back into the window through the functions
 * CreatePages gives them. AttachFiles has to come before AttachMeasuring, and the boxes stay
 * closed until what they need is attached. A filter reset and a measurement lock the window the
 * same way, by disabling pages_ and calling setMainAreasEnabled.
 */
#include "ui/editor_window/editor_window.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "editing/editing_session.h"
#include "model/value_lists.h"
#include "ui/editor_window/channel_page.h"
#include "ui/editor_window/delay_page.h"
#include "ui/editor_window/fit_box.h"
#include "ui/editor_window/gain_page.h"
#include "ui/editor_window/limiters_page.h"
#include "ui/editor_window/mixer_page.h"
#include "ui/editor_window/slider_page.h"
#include "ui/graph/graph_drag.h"
#include "ui/graph/graph_widget.h"
#include "ui/kit/control_styles.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/file_drops.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/numeric_field_events.h"
#include "ui/kit/translation.h"
#include "ui/kit/window_frame.h"

namespace korvel {

namespace {

constexpr QRect kOuterGeometry{668, 339, 715, 364};
constexpr QRect kPageControl{7, 8, 682, 313};
constexpr int kTabHeight = 20;

// Pages in tab order.
enum Page { kMixerPage, kGainPage, kDelayPage, kLimitersPage, kFirstChannelPage };
constexpr std::array<std::string_view, kFirstChannelPage> kFunctionTabs = {
    QT_TRANSLATE_NOOP("Korvel", "Mixer"), QT_TRANSLATE_NOOP("Korvel", "Gain"),
    QT_TRANSLATE_NOOP("Korvel", " Delay "), QT_TRANSLATE_NOOP("Korvel", "Limiters")};
// Channels are counted from 0 with the inputs first, so an index below kFirstOutput is an input
// and Out 4 is the last one.
constexpr int kOut4 = kChannelCount - 1;
constexpr int kFirstOutput = 2;

constexpr std::string_view kResetQuestion =
    QT_TRANSLATE_NOOP("Korvel", "Do you want to reset all filters?");
constexpr std::string_view kResetTitle = "Tesbor";
// Serves twice: as the title of the window and as the title of the reset question for channel 1.
constexpr std::string_view kIn2ResetTitle = QT_TRANSLATE_NOOP("Korvel", "Korvel PC Controller");

constexpr QPoint kProgressBoxPlace{157, 128};
const std::array<ControlSpec, 3> kProgressBox = {{
    {"RzGroupBox6",
     ControlKind::GroupBox,
     {kProgressBoxPlace, QSize(305, 65)},
     {},
     ControlStyle::WaitBox},
    {"ResetProgressCaption",
     ControlKind::Label,
     {24, 8, 270, 16},
     QT_TRANSLATE_NOOP("Korvel", "Please wait,sending and receving data.           "),
     ControlStyle::Caption},
    {"ResetProgressBar", ControlKind::ProgressBar, {24, 32, 257, 17}},
}};

// The pane and the selected tab both take %1, so the selected tab merges with its page. The first
// arg call fills %1 and %2 together, and the number then goes to the lowest place left, %3.
QString PageStyleSheet() {
  return QStringLiteral(
             "QTabWidget::pane { border: none; background-color: %1; }"
             "QTabBar::tab { height: %3px; padding: 0 8px; color: white;"
             " background-color: %2; border: 1px solid rgb(60, 60, 60); border-bottom: none;"
             " border-top-left-radius: 4px; border-top-right-radius: 4px; }"
             "QTabBar::tab:selected { background-color: %1; }")
      .arg(CssColour(kPageColour), CssColour(kUnselectedTabColour))
      .arg(kTabHeight);
}

}  // namespace

// The reset's callbacks use progressBar_ and pages_, which are still null while the members are
// initialised. The body creates both, so no reset may start before the constructor has ended.
EditorWindow::EditorWindow(EditingSession& session, Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      session_(session),
      dialogs_(dialogs),
      fieldEditor_(session),
      pointDrag_(session),
      filterReset_(session, clock,
                   {[this](bool running) { SetResetRunning(running); },
                    [this](int percent) { progressBar_->setValue(percent); }}),
      fileActions_(session, dialogs) {
  // The #TForm5 selectors of the style sheet below match this name; changed here alone, the window
  // would lose its background colour.
  setObjectName("TForm5");
  SetTranslated(*this, TextRole::WindowTitle, kIn2ResetTitle);
  // A dialog frame with a close button only; modeless.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  setFont(ArialPixels(12));
  // One sheet for the window, its page control and its pages, set before
  // the controls: set afterwards, it would restyle every control below it.
  setStyleSheet(ControlStyleSheet() +
                QStringLiteral("#TForm5 { background-color: %1; }").arg(CssColour(kWindowColour)) +
                PageStyleSheet() +
                QStringLiteral("#PageControl > QStackedWidget > QWidget { background-color: %1; }")
                    .arg(CssColour(kPageColour)));
  // Has to exist before CreatePages, which hands it to the channel pages by reference.
  fieldEvents_ = new NumericFieldEvents(fieldEditor_, this);
  CreatePages();
  // The file actions of the channel page shown.
  for (const auto& [key, action] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::Key_I), &ChannelPage::onImport},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_M), &ChannelPage::onMeasurement},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_F), &ChannelPage::onFit},
        std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &ChannelPage::onMeasure}}) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this, action] {
      // The action is a pointer to a member, looked up on the page shown when the key is pressed.
      // It may be empty: an input's page has no onMeasure, so Ctrl+Shift+M does nothing there.
      const auto channel = ShownChannel();
      if (channel && channelPages_[*channel]->*action) (channelPages_[*channel]->*action)();
    });
  }
  CreateProgressBox();
  KeepOuterGeometry(*this, kOuterGeometry);
  HintFixedWindow(*this, false);
}

// The members are destroyed when this body ends, the child widgets only later in the base class.
// Whatever could still call into the members is therefore cut off here by hand.
EditorWindow::~EditorWindow() {
  // The fields' focus-out as they go, and the plot's mouse and drops, must not reach
  // the editing parts already torn down.
  delete fieldEvents_;
  // The graph may have been destroyed first, in which case the QPointer is null.
  if (graph_) graph_->SetMouseHandler(nullptr);
  delete graphDrops_;
}

// The order of the steps matters: the pages are added in tab order, ShowOut4 needs them all in
// place, and the tab signal is connected last.
void EditorWindow::CreatePages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl");
  pages_->setGeometry(kPageControl);
  pages_->setFont(ArialPixels(12));
  pages_->setUsesScrollButtons(false);
  // The pages are made where the page control keeps them: moved there
  // afterwards, every control on them would be restyled.
  auto* stack = pages_->findChild<QStackedWidget*>();

  mixerPage_ = new MixerPage(session_, stack);
  gainPage_ = CreateGainPage(session_, stack);
  delayPage_ = CreateDelayPage(
      session_, [this] { OpenAlignBox(); }, stack);
  limitersPage_ = new LimitersPage(session_, stack);
  // These four take the indexes 0 to 3 of the Page enum. Channel pages follow, so a channel's tab
  // is kFirstChannelPage + channel; channel 2 sits at 4 + 2 = 6.
  for (QWidget* page : functionPages()) pages_->addTab(page, {});
  for (int channel = 0; channel < kChannelCount; ++channel) {
    auto* page = new ChannelPage(channel, session_, fieldEditor_, *fieldEvents_, stack);
    page->onReset = [this, channel] { AskToResetFilters(channel); };
    page->onImport = [this, channel] { fileActions_.ChooseFilters(channel); };
    page->onMeasurement = [this, channel] {
      // The choice may be cancelled or fail. ShowMeasurementFile reads the path back from the
      // session, so the page names what the channel really has in either case.
      fileActions_.ChooseMeasurement(channel);
      ShowMeasurementFile(channel);
    };
    page->onClearMeasurement = [this, channel] {
      fileActions_.ClearMeasurement(channel);
      ShowMeasurementFile(channel);
    };
    page->onFit = [this, channel] { OpenFitBox(channel); };
    // Inputs keep an empty onMeasure, which the shortcut tests before it calls.
    if (channel >= kFirstOutput) page->onMeasure = [this, channel] { OpenMeasureBox(channel); };
    // Also called by the drop handler AttachGraph installs, so a file dropped on the graph takes
    // the same way as one dropped on the page.
    page->onFileDropped = [this, channel](const std::string& path) {
      fileActions_.TakeDroppedFile(channel, path);
      ShowMeasurementFile(channel);
    };
    channelPages_[channel] = page;
    pages_->addTab(page, {});
  }
  // The tabs were added with empty text and get it only here, the function pages through Tr and
  // the channel pages from ChannelName.
  KeepShown(*pages_, "tabs", [this] {
    for (int page = 0; page < kFirstChannelPage; ++page) {
      pages_->setTabText(page, Tr(kFunctionTabs[page]));
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
      pages_->setTabText(kFirstChannelPage + channel, ChannelName(channel));
    }
  });
  ShowOut4(session_.out4Shown());
  for (int index = 0; index < pages_->count(); ++index) {
    // The cast holds because each page added above is a LazyPage. A tab of another kind would
    // break it here and in setVisible.
    auto* page = static_cast<LazyPage*>(pages_->widget(index));
    page->setAttribute(Qt::WA_StyledBackground);
    // onPageBuilt is looked up when a page is built, not now, so its owner can set it after this
    // window is constructed.
    page->onBuilt = [this](QWidget& built) {
      if (onPageBuilt) onPageBuilt(built);
    };
  }
  // Selected before the signal is connected, so opening on this page does not run PageChanged.
  pages_->setCurrentIndex(kDelayPage);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

std::array<LazyPage*, 4> EditorWindow::functionPages() const {
  return {mixerPage_, gainPage_, delayPage_, limitersPage_};
}

void EditorWindow::ShowOut4(bool shown) {
  // The move to the neighbouring page comes before the tab is hidden, so the next page is chosen
  // here and not by QTabWidget. Once the signal is connected, the move also runs PageChanged,
  // which makes the neighbour the session's channel.
  const int out4Page = kFirstChannelPage + kOut4;
  // The plot follows the page that takes the place of Out 4's.
  if (!shown && pages_->currentIndex() == out4Page) SelectPage(out4Page - 1);
  // Hidden, also disabled: Ctrl+Tab and the wheel on the tabs skip only
  // disabled tabs.
  pages_->setTabVisible(out4Page, shown);
  pages_->setTabEnabled(out4Page, shown);
  for (LazyPage* page : functionPages()) page->ShowOut4(shown);
  // The refreshes while it was hidden left its Q rule out.
  if (shown) channelPages_[kOut4]->RefreshBands(true);
}

// The box is a child of the window and not of pages_, so it stays enabled while a reset disables
// the pages.
void EditorWindow::CreateProgressBox() {
  progressBox_ = CreateControl<QGroupBox>(*this, kProgressBox[0]);
  CreateControl(*progressBox_, kProgressBox[1]);
  progressBar_ = CreateControl<QProgressBar>(*progressBox_, kProgressBox[2]);
  progressBox_->hide();
}

void EditorWindow::Show() {
  show();
  raise();
  activateWindow();
}

void EditorWindow::SelectPage(int index) { pages_->setCurrentIndex(index); }

// Showing first means that, if the window was hidden, setVisible builds the page that was current
// until now and the session hears EditorShown before ChooseGainPage. The three methods below
// select first and so build only the page asked for.
void EditorWindow::OpenGainPage() {
  Show();
  SelectPage(kGainPage);
}

void EditorWindow::OpenDelayPage() {
  SelectPage(kDelayPage);
  Show();
}

void EditorWindow::OpenMixerPage() {
  SelectPage(kMixerPage);
  Show();
}

void EditorWindow::OpenLimitersPage() {
  SelectPage(kLimitersPage);
  Show();
}

void EditorWindow::OpenChannelPage(int channel) {
  Show();
  // Chosen explicitly because QTabWidget emits currentChanged only when the index changes, and
  // this page may already be current. When it does change, PageChanged chooses the same channel a
  // second time.
  session_.ChooseChannel(channel);
  SelectPage(kFirstChannelPage + channel);
}

// Index 6 gives channel 6 - 4 = 2. The mixer, delay and limiter pages leave the session's choice
// as it was.
void EditorWindow::PageChanged(int index) {
  if (index >= kFirstChannelPage) {
    session_.ChooseChannel(index - kFirstChannelPage);
  } else if (index == kGainPage) {
    session_.ChooseGainPage();
  }
}

void EditorWindow::setVisible(bool visible) {
  if (visible) static_cast<LazyPage*>(pages_->currentWidget())->EnsureBuilt();
  QDialog::setVisible(visible);
}

void EditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous: the window system mapped it again (a restore), not a show.
  if (!event->spontaneous()) session_.EditorShown();
}

void EditorWindow::OpenFitBox(int channel) {
  // Without a file store or a measurement there is nothing to fit, so the call ends before a box
  // is made.
  if (files_ == nullptr || session_.MeasurementFile(channel).empty()) return;
  if (!fitBoxes_[channel]) {
    fitBoxes_[channel] = new FitBox(channel, session_, dialogs_, fitChoices_[channel], *this);
    if (onBoxMade) onBoxMade(*fitBoxes_[channel]);
  }
  for (FitBox* box : fitBoxes_) {
    if (box && box != fitBoxes_[channel]) box->hide();  // one proposal on the graph at a time
  }
  fitBoxes_[channel]->Open(*files_);
}

// The parts hold a reference to the file store, so a call made before AttachFiles leaves
// measuring_ empty and the measure and align boxes closed.
void EditorWindow::AttachMeasuring(Measurer& measurer, SoundCard& card, std::string folder) {
  if (files_ == nullptr) return;
  measuring_.emplace(MeasuringParts{measurer, card, *files_, std::move(folder)});
}

void EditorWindow::OpenMeasureBox(int channel) {
  if (!measuring_ || channel < kFirstOutput) return;
  // A reference into the array, so a box made below is kept for the next opening. The QPointer
  // turns null if the box is destroyed, and a new one is then made.
  QPointer<MeasureBox>& box = measureBoxes_[channel];
  if (!box) {
    // The measure boxes of all outputs and the align box are given the same measureChoices_,
    // whereas each fit box has the choices of its own channel.
    box = new MeasureBox(channel, session_, dialogs_, measureChoices_, *measuring_, *this);
    box->onRunning = [this](bool running) { SetMeasureRunning(running); };
    box->onMeasured = [this, channel] { ShowMeasurementFile(channel); };
    if (onBoxMade) onBoxMade(*box);
  }
  box->Open();
}

void EditorWindow::OpenAlignBox() {
  if (!measuring_) return;
  if (!alignBox_) {
    alignBox_ = new AlignBox(session_, dialogs_, measureChoices_, *measuring_, *this);
    alignBox_->onRunning = [this](bool running) { SetMeasureRunning(running); };
    // The sliders are the delays' editors: they follow a change made
    // elsewhere only when refreshed, which makes no step of its own.
    if (onBoxMade) onBoxMade(*alignBox_);
    alignBox_->onApplied = [this] {
      session_.editor().Refreshing([this] { delayPage_->Refresh(); });
    };
  }
  alignBox_->Open();
}

// Passed to each box made so far, shown or not, because this window keeps no note of which one is
// measuring.
void EditorWindow::ShowExchangeProgress(int percent) {
  for (MeasureBox* box : measureBoxes_) {
    if (box) box->ShowProgress(percent);
  }
  if (alignBox_) alignBox_->ShowProgress(percent);
}

// Disabled pages also make ShownChannel empty, which turns off the file shortcuts and drops on the
// graph for as long as the measurement runs.
void EditorWindow::SetMeasureRunning(bool running) {
  pages_->setEnabled(!running);
  if (setMainAreasEnabled) setMainAreasEnabled(!running);
}

// The boxes go first, so a fit box has withdrawn its proposal from the session before EditorHidden
// is called. A spontaneous hide, such as minimising, closes the boxes too but is not reported to
// the session.
void EditorWindow::hideEvent(QHideEvent* event) {
  for (FitBox* box : fitBoxes_) {
    if (box) box->hide();
  }
  for (MeasureBox* box : measureBoxes_) {
    if (box) box->hide();
  }
  if (alignBox_) alignBox_->hide();
  QDialog::hideEvent(event);
  if (!event->spontaneous()) session_.EditorHidden();
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
  // A dialog hides itself on Escape (Cmd+. on macOS); this window is closed
  // by its close button only, and an Escape meant to abandon typing must
  // not commit it.
  if (event->matches(QKeySequence::Cancel)) return;
  QDialog::keyPressEvent(event);
}

// The passes go by kind and not by channel: the bands of all pages are written before the first
// crossover type, and all types before the first frequency.
void EditorWindow::RefreshBandsAndCrossovers() {
  // Out 4's Q rule is kept as it was while its page is hidden.
  for (ChannelPage* page : channelPages_) {
    page->RefreshBands(page->channel() != kOut4 || session_.out4Shown());
  }
  for (ChannelPage* page : channelPages_) page->RefreshCrossoverTypes();
  for (ChannelPage* page : channelPages_) page->RefreshCrossoverFrequencies();
}

void EditorWindow::RefreshSliders() {
  delayPage_->Refresh();
  gainPage_->Refresh();
}

void EditorWindow::RefreshLimitersAndRouting() {
  limitersPage_->Refresh();
  mixerPage_->Refresh();
}

void EditorWindow::AskToResetFilters(int channel) {
  const std::string_view title = channel == 1 ? kIn2ResetTitle : kResetTitle;
  if (!dialogs_.AskYesNo(Tr(title).toStdString(), Tr(kResetQuestion).toStdString())) return;
  // Start comes only after a Yes; any other answer leaves the filters alone. The page then shows
  // the default bands as soon as Start returns, whatever progress the reset has reported by then.
  filterReset_.Start(channel);
  channelPages_[channel]->ShowDefaultBands();
}

// Runs as the reset's callback. The box is made once and only shown or hidden here, put back in
// its place and raised above the pages.
void EditorWindow::SetResetRunning(bool running) {
  progressBox_->move(kProgressBoxPlace);
  progressBox_->setVisible(running);
  progressBox_->raise();
  pages_->setEnabled(!running);
  if (setMainAreasEnabled) setMainAreasEnabled(!running);
}

void EditorWindow::AttachGraph(GraphWidget& graph) {
  // Bands are numbered through all channels, so the division finds the page: band 2 *
  // kBandsPerChannel is the first one of channel 2.
  graphDrag_ = std::make_unique<GraphDrag>(pointDrag_, [this](const DraggedBand& dragged) {
    channelPages_[dragged.band / kBandsPerChannel]->ShowDraggedBand(dragged);
  });
  // The handler stays owned by graphDrag_, which is why the destructor takes it off the graph
  // before the members go.
  graph.SetMouseHandler(graphDrag_.get());
  graph_ = &graph;
  // While this window shows a channel's page, the graph shows that channel.
  graphDrops_ = AcceptFileDrops(
      graph, [this] { return isVisible() && ShownChannel().has_value(); },
      [this](const std::string& path) { channelPages_[*ShownChannel()]->onFileDropped(path); });
}

std::optional<int> EditorWindow::ShownChannel() const {
  // While a filter reset runs the pages take nothing.
  if (!pages_->isEnabled()) return std::nullopt;
  // A function page, index 0 to 3, yields no channel; index 4 yields channel 0.
  const int index = pages_->currentIndex();
  if (index < kFirstChannelPage) return std::nullopt;
  return index - kFirstChannelPage;
}

// Takes the path from the session and not from the caller, so it is right after a success, a
// failure or a cancelled dialog. An empty path clears the name. A visible fit box then drops its
// proposal, even if the path is the same as before.
void EditorWindow::ShowMeasurementFile(int channel) {
  const std::string& path = session_.MeasurementFile(channel);
  channelPages_[channel]->ShowMeasurementFile(
      path.empty() ? std::string()
                   : QFileInfo(QString::fromStdString(path)).fileName().toStdString());
  if (fitBoxes_[channel]) fitBoxes_[channel]->MeasurementChanged();
}

Result<> EditorWindow::LoadMeasurementFile(int channel, const std::string& path) {
  // The page is brought up to date after a failure too; the caller gets the result to report or
  // ignore.
  auto loaded = fileActions_.LoadMeasurementFile(channel, path);
  ShowMeasurementFile(channel);
  return loaded;
}

}  // namespace korvel
