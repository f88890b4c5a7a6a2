# Precompiled headers for the targets with many sources that each read Qt's headers (cmake/pch/). GCC
# takes about four times as long to write a precompiled header as to read the same headers, so one pays
# only from about ten sources on: measured, platformdb's 34 sources compile in half the time, the smaller
# ones listed here gain a tenth to a quarter, and a test program (whose time goes to GoogleTest's case
# bodies) or a target of a few sources loses. One header per target, not shared between targets: GCC takes
# a precompiled header only where every -D matches. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them off,
# for a build that is to show a missing #include.

set(PCH_TARGETS platformdb plantdb screens_label screens_lookup test_db)

# The libFuzzer build is clang's and builds only a few targets.
if(NOT ENABLE_FUZZERS)
  foreach(target IN LISTS PCH_TARGETS)
    if(NOT TARGET ${target})
      continue() # a test target in a build without tests
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(source_dir MATCHES "^${CMAKE_SOURCE_DIR}/tests/")
      target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/gtest.h)
    else()
      target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qt.h)
    endif()
  endforeach()
endif()
