# Writes OUT, a C++ source whose textoDicionario() returns the bytes of IN. Run by the build whenever the
# dictionary file changes, so replacing the file is all a new release takes.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "((('\\\\x[0-9a-f][0-9a-f]',)){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}.tmp"
  "// Generated from ${IN} by embed_dictionary.cmake: do not edit.\n"
  "#include \"DicionarioTexto.h\"\n\n"
  "namespace gs1 {\n\nnamespace {\nconstexpr char texto[] = {\n${bytes}'\\0'};\n}\n\n"
  "const char* textoDicionario() {\n    return texto;\n}\n\n} // namespace gs1\n")
file(RENAME "${OUT}.tmp" "${OUT}")
