#pragma once

#include <QString>

// A scanned or typed text as a person can read it: each control character becomes its name in angle
// brackets (<NUL>, <GS>, <CR>, <LF>, <DEL>...), any other character that prints nothing becomes its code
// (<U+0085>). Everything else stays as it was, blanks included.
QString textoVisivel(const QString& texto);
