# The screens that open from the box shown on the label query: its traceability details and its
# storage-address history. Included by this folder's CMakeLists.

add_library(screens_label_details STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GradeDetalhes.h
  ${CMAKE_CURRENT_LIST_DIR}/GradeDetalhes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaDetalhe.h
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaDetalhe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaDetalhe.ui
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaEnderecamento.h
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaEnderecamento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaEnderecamento.ui)
target_include_directories(screens_label_details PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(screens_label_details PUBLIC
  connection_alias screens_base platformui platformdb label_statements Qt6::Widgets)
