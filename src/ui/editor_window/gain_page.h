#pragma once

#include <QWidget>

namespace korvel {

class EditingSession;
class SliderPage;

// "Gain": one channel gain slider per channel, 0..240, shown as "0.0 dB".
SliderPage* CreateGainPage(EditingSession& session, QWidget* parent = nullptr);

}  // namespace korvel
