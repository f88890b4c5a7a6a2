#pragma once

#include "platformdb_export.h"

#include <string>
#include <string_view>

// Values in PostgreSQL's COPY text format, for the drivers and for tools that stream rows to a server.
namespace db::copytext {

// A text value as COPY reads it back: the backslash, tab, newline and carriage return escaped, every
// other byte as it is, so that no value ends its field, its row or the data, or reads as \N (NULL). A NUL
// byte goes as it is too: the server takes it in no text, so a row holding one fails the COPY.
PLATFORMDB_EXPORT void append(std::string& out, std::string_view text);

} // namespace db::copytext
