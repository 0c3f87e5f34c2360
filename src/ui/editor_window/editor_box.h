#pragma once

#include <QSize>
#include <QString>
#include <string>

class QDialog;
class QPushButton;

namespace korvel {

// A tool box of the editor window (the fit, the measure, the align): its
// frame, fixed size, font and page colour, non-modal.
void SetUpEditorBox(QDialog& box, QSize size);

// To the editor window's right where the screen has room, else below it,
// else to its left: never over the graph it draws on.
void PlaceBesideEditor(QDialog& box, QSize size);

// The look holds its colours in every state: a button that waits for
// something greys while it does.
void GreyWhenDisabled(QPushButton& button);

// A reason the core gives, as a sentence of the box.
QString Sentence(std::string reason);

}  // namespace korvel
