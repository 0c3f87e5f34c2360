#pragma once

#include <QSize>

class QDialog;

namespace korvel {

// A tool box of the editor window (the fit, the measure, the align): its
// frame, fixed size, font and page colour, non-modal.
void SetUpEditorBox(QDialog& box, QSize size);

// To the editor window's right where the screen has room, else below it,
// else to its left: never over the graph it draws on.
void PlaceBesideEditor(QDialog& box, QSize size);

}  // namespace korvel
