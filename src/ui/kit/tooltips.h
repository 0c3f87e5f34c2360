#pragma once

class QWidget;

namespace korvel {

// Every control below the window that acts (buttons, check boxes, lists,
// fields, sliders, spin pairs) and has no tooltip of its own says what its
// accessible name says ("Active preset", "Out 1 band 3 frequency"), or a
// button its caption. Called once the window holds all its controls.
void GiveTooltips(QWidget& window);

}  // namespace korvel
