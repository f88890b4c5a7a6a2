# What Debian expects beside the files: who answers for the package (one place: the control file's
# Maintainer, the changelog's signature and the copyright file's contact all read CE_MAINTAINER), the
# copyright file, the Debian changelog and the manual pages of the three programs, made from their --help.

set(CE_MAINTAINER "Consulta Etiqueta maintainers <consultaetiqueta@plant.example>"
    CACHE STRING "Who answers for the Debian package: Maintainer field, changelog and copyright contact")
set(CE_COPYRIGHT "2026 the Consulta Etiqueta authors" CACHE STRING "Copyright line of the package's copyright file")
set(CE_LICENSE "proprietary" CACHE STRING "License name in the package's copyright file")
set(CE_LICENSE_TEXT "Distributed to the plants under the terms agreed with the copyright holder."
    CACHE STRING "License text in the package's copyright file")
set(CE_DEBIAN_RELEASE 1 CACHE STRING "Debian revision of the package")
# The date of this version's changelog entry (RFC 5322), fixed so that the package is the same each build.
set(CE_RELEASE_DATE "Mon, 04 Jan 2027 00:00:00 +0000")
set(CE_DEBIAN_VERSION ${PROJECT_VERSION}-${CE_DEBIAN_RELEASE})

set(ce_debian ${CMAKE_BINARY_DIR}/debian)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${ce_debian}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${ce_debian}/changelog @ONLY)
install(FILES ${ce_debian}/copyright DESTINATION ${CE_DOC_DIR})

find_program(GZIP_PROGRAM gzip REQUIRED)
# -n: no name or time stamp inside, so that the package is the same each build.
add_custom_command(OUTPUT ${ce_debian}/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${ce_debian}/changelog > ${ce_debian}/changelog.Debian.gz
  DEPENDS ${ce_debian}/changelog VERBATIM)
set(ce_package_files ${ce_debian}/changelog.Debian.gz)
install(FILES ${ce_debian}/changelog.Debian.gz DESTINATION ${CE_DOC_DIR})

# The manual pages come from each program's --help, run as the installed program runs: from a folder
# without the development build's marker, with a home of "~", so that the files they list read as on any
# station.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  set(ce_man_names
      "etiqueta-host=open the label query of a meat-processing plant on its plant database"
      "plant-db=make, query and remove the plant databases of the label query"
      "scanner-sim=play a serial barcode scanner on a pseudo-terminal")
  foreach(entry IN LISTS ce_man_names)
    string(REGEX REPLACE "=.*" "" program "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" name "${entry}")
    set(page ${ce_debian}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ce_debian}/man/stage
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${ce_debian}/man/stage/${program}
      COMMAND ${CMAKE_COMMAND} -E env --unset=CONSULTAETIQUETA_SETTINGS --unset=XDG_CONFIG_HOME
              --unset=XDG_DATA_HOME HOME=~ QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
              ${HELP2MAN_PROGRAM} --no-info --no-discard-stderr --section=1
              --version-string=${PROJECT_VERSION} --source=consultaetiqueta --name=${name}
              --output=${page} ${ce_debian}/man/stage/${program}
      COMMAND sed -i -e "s/, missing)/)/" -e "s/, exists)/)/" -e "s/, not set)/)/" ${page}
      COMMAND ${GZIP_PROGRAM} -9nf ${page}
      DEPENDS ${program} VERBATIM)
    list(APPEND ce_package_files ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man1)
  endforeach()
else()
  message(WARNING "help2man is not installed (scripts/bootstrap installs it): the package gets no manual pages")
endif()
add_custom_target(package_files ALL DEPENDS ${ce_package_files})
