#pragma once

#include <QWidget>
#include <functional>

namespace korvel {

class EditingSession;
class SliderPage;

// " Delay ": one delay slider per channel in 0.021 ms steps, 0..8191 for
// the inputs and 0..1440 for the outputs, shown as "0.000 ms"; right of
// them "Align…", which runs `onAlign`.
SliderPage* CreateDelayPage(EditingSession& session, std::function<void()> onAlign,
                            QWidget* parent = nullptr);

}  // namespace korvel
