# The unit Rotinas: a workstation's peripheral settings.
add_library(routines STATIC ${CMAKE_CURRENT_LIST_DIR}/Rotinas.h ${CMAKE_CURRENT_LIST_DIR}/Rotinas.cpp)
target_include_directories(routines PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(routines PUBLIC connection_alias platformdb Qt6::Core)
