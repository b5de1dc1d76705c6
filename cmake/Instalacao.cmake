# Installation and the Debian package.
#
# An installed copy keeps the shop's layout: both programs, the demo database script and its SQL in one
# folder (default /opt/corvan-balanca), where the programs also find dbxconnections.ini and write their
# loads ("Arquivos Balança" below it). Only the desktop entry, its icon and a link to the command line
# go to the system's own places, so that the menu and the PATH find them.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/corvan-balanca CACHE PATH "Pasta da instalação" FORCE)
endif()
set(CARGABAL_PASTA_PROGRAMAS ${CMAKE_INSTALL_PREFIX})
set(CARGABAL_PASTA_SISTEMA /usr CACHE PATH "Onde vão a entrada do menu, o ícone e o atalho do cargabal")

install(TARGETS cargabal_programa RUNTIME DESTINATION .)
if(CARGABAL_GUI)
  install(TARGETS CorvanCargaBal RUNTIME DESTINATION .)
endif()
if(CARGABAL_DB)
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/criar-banco-demo.sh DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/db/esquema.sql ${CMAKE_SOURCE_DIR}/db/dados-demo.sql DESTINATION db)
endif()

set(CARGABAL_INSTALACAO_GERADA ${CMAKE_BINARY_DIR}/instalacao)
configure_file(${CMAKE_SOURCE_DIR}/app/instalacao/corvan-balanca.desktop.in
               ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/app/instalacao/postinst ${CARGABAL_INSTALACAO_GERADA}/postinst @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE)
file(CREATE_LINK ${CARGABAL_PASTA_PROGRAMAS}/cargabal ${CARGABAL_INSTALACAO_GERADA}/cargabal SYMBOLIC)

if(CARGABAL_GUI)
  install(FILES ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca.desktop
          DESTINATION ${CARGABAL_PASTA_SISTEMA}/share/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/app/instalacao/corvan-balanca.svg
          DESTINATION ${CARGABAL_PASTA_SISTEMA}/share/icons/hicolor/scalable/apps)
endif()
install(FILES ${CARGABAL_INSTALACAO_GERADA}/cargabal DESTINATION ${CARGABAL_PASTA_SISTEMA}/bin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvan-balanca)
set(CPACK_PACKAGE_VENDOR "Corvan")
set(CPACK_PACKAGE_CONTACT "Corvan <suporte@corvan.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cargas de produtos pesáveis para balanças (Toledo, Filizola, Urano...)")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Linked libraries come from dpkg-shlibdeps; what is loaded at run time is named here: the Firebird
# driver of Qt, the embedded engine, Qt's Portuguese texts and the window's display plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CARGABAL_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6sql6-ibase, libfbclient2, firebird3.0-server-core, firebird3.0-utils, qt6-qpa-plugins, qt6-translations-l10n")
elseif(CARGABAL_DB)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, libfbclient2, firebird3.0-server-core, firebird3.0-utils")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CARGABAL_INSTALACAO_GERADA}/postinst)
include(CPack)
