#pragma once

#include <QWidget>

namespace korvel {

class EditingSession;
class SliderPage;

// " Delay ": one delay slider per channel in 0.021 ms steps, 0..8191 for
// the inputs and 0..1440 for the outputs, shown as "0.000 ms".
SliderPage* CreateDelayPage(EditingSession& session, QWidget* parent = nullptr);

}  // namespace korvel
