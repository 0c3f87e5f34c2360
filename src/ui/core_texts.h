#pragma once

#include <QString>
#include <string_view>

namespace korvel {

// A text the editing core or the preset exchanges hand the windows (English,
// UTF-8: a question, the graph's caption, a file dialog's label) in the
// language in force; the link's and the exchanges' messages are the table of
// window_texts.h. Only the core's own texts are translated: a name read from
// the processor or a file passes as it is. (The graph panel and the file
// dialogs translate theirs as they show them; the table here marks them.)
QString CoreText(std::string_view english);

}  // namespace korvel
