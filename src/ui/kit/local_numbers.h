#pragma once

#include <QString>

class QLabel;
class QLineEdit;
#include <string>
#include <string_view>

namespace korvel {

// Numbers as the windows show them: the decimal separator of the language in
// force in place of the '.' every file, korvelctl and the core write.
QString LocalNumber(std::string_view text);

// A number as typed or shown in the windows, with '.' again for the core;
// a '.' typed where the language writes ',' is taken as it is.
std::string CanonicalNumber(const QString& text);

// The character the windows' numbers separate their decimals by now.
QChar DecimalPoint();

// Shows a number the core wrote in the field (as setText does: the field's
// own undo starts afresh), and shows it again with the separator of each
// language put in force later.
void ShowNumber(QLineEdit& field, std::string_view text);
// The same for a label that shows a value ("1.5 dB").
void ShowNumber(QLabel& label, std::string_view text);

}  // namespace korvel
