# Tests labelled `postgres` run against a throwaway server that the test run itself starts and stops
# (scripts/pg): one setup test starts it and writes its URI into a file, one clean-up test stops it once
# every test that needs it has run. A test finds the file through PLATFORMDB_TEST_PG_URI_FILE.
include_guard(GLOBAL)

set(POSTGRES_TEST_URI_FILE ${CMAKE_BINARY_DIR}/postgres-test-server.uri CACHE INTERNAL "")

add_test(NAME postgres_server_start
  COMMAND ${CMAKE_SOURCE_DIR}/tests/support/postgres_server.sh start ${POSTGRES_TEST_URI_FILE})
add_test(NAME postgres_server_stop
  COMMAND ${CMAKE_SOURCE_DIR}/tests/support/postgres_server.sh stop ${POSTGRES_TEST_URI_FILE})
set_tests_properties(postgres_server_start PROPERTIES FIXTURES_SETUP postgres LABELS postgres)
set_tests_properties(postgres_server_stop PROPERTIES FIXTURES_CLEANUP postgres LABELS postgres)
blind_to_development_settings(postgres_server_start postgres_server_stop)

# What a test needing the server carries; add_gtest takes them as they are.
set(POSTGRES_TEST_PROPERTIES
  FIXTURES_REQUIRED postgres LABELS postgres ENVIRONMENT PLATFORMDB_TEST_PG_URI_FILE=${POSTGRES_TEST_URI_FILE}
  CACHE INTERNAL "")

# Marks tests as needing the server.
function(postgres_tests)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED postgres)
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY LABELS postgres)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT PLATFORMDB_TEST_PG_URI_FILE=${POSTGRES_TEST_URI_FILE})
  endforeach()
endfunction()
