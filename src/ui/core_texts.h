#pragma once

#include <QString>
#include <string_view>

namespace korvel {

// A text the link, the exchanges or the editing core hand the windows
// (English, UTF-8: a message, a question, a caption) in the language in
// force. Only the core's own texts are translated: a name read from the
// processor or a file passes as it is.
QString CoreText(std::string_view english);

}  // namespace korvel
