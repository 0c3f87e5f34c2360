#pragma once

#include <QWidget>
#include <functional>

#include "model/dsp_settings.h"

namespace korvel {

class EditingSession;

enum class StripFunction { Mixer, Mute, Polarity, Gain, Delay, Eq, XOver, Limiter };

// The rows of buttons of the routing panel, one per channel: "Mute" and
// "Pol+"/"Pol-" act at once, the others open the editor window. Out 4's row
// below Out 3's is shown only with Out 4.
class ChannelStrip {
 public:
  ChannelStrip(QWidget& routingPanel, EditingSession& session);

  void ShowOut4(bool shown);

  // Each "Mute" red while muted, each polarity button "Pol-" while inverted.
  void ShowMuteAndPolarity(const DspSettings& settings);

  // A "Gain", "Delay", "Mixer", "Limiter", "EQ" or "XOver" button.
  std::function<void(StripFunction function, int channel)> onOpenEditor;

 private:
  void ShowMute(int channel, int mute);
  void ShowPolarity(int channel, int polarity);

  QWidget& panel_;
  EditingSession& session_;
};

}  // namespace korvel
