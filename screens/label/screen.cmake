# The label query screen. Included by this folder's CMakeLists.

# What a scripted run reads from the screen: Qt classes only, so that a host that links its own copy can
# read a screen that lives in the loaded module.
add_library(label_screen_state STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LabelScreenState.h ${CMAKE_CURRENT_LIST_DIR}/LabelScreenState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NomesTelaConsulta.h)
target_include_directories(label_screen_state PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(label_screen_state PUBLIC Qt6::Widgets)

# The reader of a code: from the text read to one result (the box, its history, the outcome, the alert, the
# sound and the scan log's entry), with its statements and the scan log. No widget: the screen shows what
# it returns.
add_library(label_reader STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CodigoBarras.h
  ${CMAKE_CURRENT_LIST_DIR}/CodigoBarras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConferenciaEtiqueta.h
  ${CMAKE_CURRENT_LIST_DIR}/ConferenciaEtiqueta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsultasLeitura.h
  ${CMAKE_CURRENT_LIST_DIR}/ConsultasLeitura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JanelaDuplicados.h
  ${CMAKE_CURRENT_LIST_DIR}/JanelaDuplicados.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeitorEtiqueta.h
  ${CMAKE_CURRENT_LIST_DIR}/LeitorEtiqueta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeituraCodigo.h
  ${CMAKE_CURRENT_LIST_DIR}/LeituraCodigo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistroLeituras.h
  ${CMAKE_CURRENT_LIST_DIR}/RegistroLeituras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultadoLeitura.h
  ${CMAKE_CURRENT_LIST_DIR}/SinalLeitura.h
  ${CMAKE_CURRENT_LIST_DIR}/SinalLeitura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabelaLeitura.h
  ${CMAKE_CURRENT_LIST_DIR}/TabelaLeitura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextoVisivel.h
  ${CMAKE_CURRENT_LIST_DIR}/TextoVisivel.cpp)
target_include_directories(label_reader PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(label_reader PUBLIC
  gs1 label_blocking label_statements moduledata installation_settings screens_numbers platformfiles platformtext platformdb Qt6::Core)

add_library(screens_label STATIC
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiqueta.h
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiqueta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiqueta.ui
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaLeitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaTela.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaAberturas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaRastreabilidade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TF_ConsultaEtiqueta.h
  ${CMAKE_CURRENT_LIST_DIR}/PainelOperacao.h
  ${CMAKE_CURRENT_LIST_DIR}/PainelOperacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaLeituras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistroLeiturasModelo.h
  ${CMAKE_CURRENT_LIST_DIR}/RegistroLeiturasModelo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_RegistroLeituras.h
  ${CMAKE_CURRENT_LIST_DIR}/U_RegistroLeituras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_RegistroLeituras.ui
  ${CMAKE_CURRENT_LIST_DIR}/ModeloTabela.h
  ${CMAKE_CURRENT_LIST_DIR}/ModeloTabela.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaGs1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaLeitura.h
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaLeitura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ConsultaEtiquetaLeitura.ui)
target_include_directories(screens_label PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(screens_label PUBLIC
  label_reader gs1 screens_base screens_label_details screens_recall label_blocking platformfiles platformserial platformui platformsound platformdb moduledata installation_settings routines label_statements Qt6::Widgets)
