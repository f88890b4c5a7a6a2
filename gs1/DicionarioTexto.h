#pragma once

namespace gs1 {

// The dictionary file's text as the build found it (UTF-8, NUL-terminated).
const char* textoDicionario();

} // namespace gs1
