# Installation layout and the Debian package (`cpack -G DEB` in the build folder).
#
# The host finds the module, the sounds and its settings beside its own executable, and the platform
# libraries carry no versioned SONAME: so all of them live together in one private folder,
# /usr/lib/consultaetiqueta, found through an $ORIGIN run path. /usr/bin holds links to the three
# programs; the dynamic loader and QCoreApplication::applicationDirPath() both follow the link to the
# real file. Sounds are data and live in /usr/share/consultaetiqueta/sounds, linked from the private
# folder.

set(CE_PACKAGE consultaetiqueta)
set(CE_PRIVATE_DIR lib/${CE_PACKAGE})
set(CE_SHARE_DIR share/${CE_PACKAGE})
set(CE_DOC_DIR share/doc/${CE_PACKAGE})

set(ce_programs etiqueta-host plant-db scanner-sim)
set(ce_libraries consultaetiqueta platformdb platformfiles platformui platformsound platformreport)

set_target_properties(${ce_programs} ${ce_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${ce_programs} RUNTIME DESTINATION ${CE_PRIVATE_DIR})
install(TARGETS ${ce_libraries} LIBRARY DESTINATION ${CE_PRIVATE_DIR})

# Relative links, so the tree also works unpacked under another root (dpkg -x).
set(ce_links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${ce_links}/bin ${ce_links}/private)
foreach(program IN LISTS ce_programs)
  file(CREATE_LINK ../${CE_PRIVATE_DIR}/${program} ${ce_links}/bin/${program} SYMBOLIC)
  install(FILES ${ce_links}/bin/${program} DESTINATION bin)
endforeach()
file(CREATE_LINK ../../${CE_SHARE_DIR}/sounds ${ce_links}/private/sounds SYMBOLIC)
install(FILES ${ce_links}/private/sounds DESTINATION ${CE_PRIVATE_DIR})

# Every wave file the build wrote into the sound folder, whoever made it.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/sounds/ DESTINATION ${CE_SHARE_DIR}/sounds
        FILES_MATCHING PATTERN "*.wav")

# The example carries no secret: anyone may read and copy it; the programs make the copy they write
# secrets into owner-only.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/consultaetiqueta.ini.example DESTINATION ${CE_DOC_DIR}/examples
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/plantdb/DEMO.md DESTINATION ${CE_DOC_DIR})
# The module embeds GS1's Barcode Syntax Dictionary (Apache License 2.0): its licence and file travel along.
install(FILES ${CMAKE_SOURCE_DIR}/third_party/gs1-syntax-dictionary/LICENSE
  ${CMAKE_SOURCE_DIR}/third_party/gs1-syntax-dictionary/README.md
  ${CMAKE_SOURCE_DIR}/third_party/gs1-syntax-dictionary/gs1-syntax-dictionary.txt
  DESTINATION ${CE_DOC_DIR}/gs1-syntax-dictionary)

# The menu entry of a station's desktop and its icon.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/consultaetiqueta.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/consultaetiqueta.svg
        DESTINATION share/icons/hicolor/scalable/apps)

include(cmake/debian.cmake)

set(CPACK_PACKAGE_NAME ${CE_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CE_DEBIAN_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label query of a meat-processing plant, with its host and tools")
# Lines of at most 80 characters, as Debian's tools show them; CPack indents each and marks the empty one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "An operator scans or types the barcode of a box label (a plant's layout or a"
  "GS1-128 carton code) and sees the box, its status and its whole history, with"
  "its traceability and storage-address history one click away. The module is a"
  "shared library that a plant's enterprise host program loads; it works on a"
  "plant database in an SQLite file or on a PostgreSQL server."
  ""
  "The package holds the module, the host etiqueta-host (opens the label query,"
  "for a person or scripted), the plant database tool plant-db and the serial"
  "scanner simulator scanner-sim.")
set(CPACK_PACKAGE_CONTACT ${CE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CE_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The screens' Qt texts in the operator's language come from Debian's catalogue of Qt's own texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# dpkg-shlibdeps reads what each installed ELF file links and names the Debian packages that hold those
# libraries, with their minimum versions; the Qt platform and audio plugins come with libqt6gui6 and
# libqt6multimedia6, which it finds that way too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/cmake/debian/postinst ${CMAKE_SOURCE_DIR}/cmake/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
