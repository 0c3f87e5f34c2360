#include "ui/program_windows.h"

#include <QGuiApplication>
#include <cmath>

#include "controller/link_controller.h"
#include "editing/channel_copy.h"
#include "preset_exchanges/preset_exchanges.h"
#include "ui/graph/graph_panel.h"
#include "ui/kit/dialogs.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/connection_bar.h"
#include "ui/main_window/lower_groups.h"

namespace korvel {

ProgramWindows::ProgramWindows(DspSettings& settings, Dialogs& dialogs, Clock& clock)
    : settings_(settings),
      dialogs_(dialogs),
      clock_(clock),
      main_(
          settings,
          [this](int slot) {
            if (link_ != nullptr) link_->BuildAndRaise(slot);
          },
          PicturePixelRatio()) {
  main_.strip().onOpenEditor = [this](StripFunction function, int channel) {
    OpenEditor(function, channel);
  };
  main_.connectionBar().onLegend = [this](int channel, bool visible) {
    main_.session().SetCurveVisible(channel, visible);
  };
  main_.connectionBar().onConnect = [this] {
    if (link_ != nullptr) link_->OnConnectButton();
  };
  main_.lowerGroups().onCopy = [this](CopyKind kind, int source, int destination) {
    if (link_ == nullptr) return;
    const ChannelCopyActions actions{
        [this] { return link_->linkReady(); },
        [this] { return dialogs_.AskYesNo(kCopyQuestionTitle, kCopyQuestion); },
        [this](CopyKind k, int s, int d) { link_->SendCopyCommand(k, s, d); }};
    CopyChannel(main_.session(), actions, kind, source, destination);
  };
}

Ui& ProgramWindows::MakeEditor() {
  editor_.emplace(main_.session(), clock_, &main_);
  editor_->AttachGraph(main_.graphPanel().plot());
  // An undo shows the model again the way an image does.
  main_.session().SetRefreshViews([this] { ui_->ShowModel(); });
  editor_->setMainAreasEnabled = [this](bool enabled) { main_.SetAreasEnabled(enabled); };
  editor_->askYesNo = [this](std::string_view title, std::string_view question) {
    return dialogs_.AskYesNo(title, question);
  };
  return ui_.emplace(main_, *editor_, dialogs_);
}

void ProgramWindows::AttachLink(LinkController& link) { link_ = &link; }

void ProgramWindows::AttachPresets(PresetExchanges& presets) {
  LowerGroups& groups = main_.lowerGroups();
  groups.onRecall = [&presets](int index) { presets.OnRecallButton(index); };
  groups.onStore = [&presets](int slot, const std::string& name) {
    presets.OnStoreButton(slot, name);
  };
  groups.onSlotChosen = [&presets](int slot) { presets.OnSlotChosen(slot); };
  groups.onLoadFile = [&presets] { presets.OnSingleLoadButton(); };
  groups.onStoreFile = [&presets] { presets.OnSingleStoreButton(); };
  groups.onLoadGroupFile = [&presets] { presets.OnGroupLoadButton(); };
  groups.onSaveGroupFile = [&presets] { presets.OnGroupSaveButton(); };
}

void ProgramWindows::OpenEditor(StripFunction function, int channel) {
  switch (function) {
    case StripFunction::Gain:
      editor_->OpenGainPage();
      break;
    case StripFunction::Delay:
      editor_->OpenDelayPage();
      break;
    case StripFunction::Mixer:
      editor_->OpenMixerPage();
      break;
    case StripFunction::Limiter:
      editor_->OpenLimitersPage();
      break;
    case StripFunction::Eq:
    case StripFunction::XOver:
      editor_->OpenChannelPage(channel);
      break;
    case StripFunction::Mute:
    case StripFunction::Polarity:
      break;  // the strip toggles these itself
  }
}

int PicturePixelRatio() {
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  return std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
}

}  // namespace korvel
