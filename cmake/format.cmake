# `format` lays out our C++ sources by .clang-format; `format-check` names the files that differ and fails
# when there is any (scripts/test runs it after the suite).
add_custom_target(format
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/format
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL VERBATIM)
add_custom_target(format-check
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/format --check
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL VERBATIM)
