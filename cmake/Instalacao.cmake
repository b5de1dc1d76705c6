# Installation and the Debian package, in the layout of cmake/Pastas.cmake:
#
#   /usr/bin/CorvanCargaBal, /usr/bin/cargabal               the programs
#   /etc/corvan-balanca/dbxconnections.ini                   the connection (a conffile; root and the
#                                                            operators' group read it: postinst)
#   /var/lib/corvan-balanca/                                 settings file, "Arquivos Balança", the
#                                                            demo's CORVAN.FDB, Firebird's lock files
#                                                            (created by postinst, setgid, group-writable)
#   /usr/share/corvan-balanca/                               criar-banco-demo.sh and its SQL
#   /usr/share/man/man1, bash-completion, /lib/systemd/system, the menu entry and its icon
#
# The manual pages are made at build time from the programs' own --help (scripts/gerar-manual.sh).

set(CARGABAL_PASTA_DOC ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/corvan-balanca)
set(CARGABAL_DATA_CHANGELOG "Sun, 13 Dec 2026 12:00:00 +0000")
set(CARGABAL_DATA_MANUAL "2026-12-13")
set(CPACK_PACKAGE_CONTACT "Corvan <suporte@corvan.com.br>")
# systemd's units of packages live in /lib on Debian 12 (the /usr merge is not finished there).
set(CARGABAL_PASTA_SYSTEMD /lib/systemd/system CACHE PATH "Onde vão as unidades do systemd")

install(TARGETS cargabal_programa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(CARGABAL_GUI)
  install(TARGETS CorvanCargaBal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CARGABAL_INSTALACAO_GERADA ${CMAKE_BINARY_DIR}/pacote)
set(CARGABAL_DE_INSTALACAO ${CMAKE_SOURCE_DIR}/app/instalacao)
if(CARGABAL_DB)
  configure_file(${CMAKE_SOURCE_DIR}/scripts/criar-banco-demo.sh ${CARGABAL_INSTALACAO_GERADA}/criar-banco-demo.sh
                 @ONLY)
  install(PROGRAMS ${CARGABAL_INSTALACAO_GERADA}/criar-banco-demo.sh DESTINATION ${CARGABAL_PASTA_DADOS})
  install(FILES ${CMAKE_SOURCE_DIR}/db/esquema.sql ${CMAKE_SOURCE_DIR}/db/dados-demo.sql
          DESTINATION ${CARGABAL_PASTA_DADOS}/db)
  configure_file(${CARGABAL_DE_INSTALACAO}/dbxconnections.ini.in ${CARGABAL_INSTALACAO_GERADA}/dbxconnections.ini
                 @ONLY)
  install(FILES ${CARGABAL_INSTALACAO_GERADA}/dbxconnections.ini DESTINATION ${CARGABAL_PASTA_CONEXAO})
  foreach(unidade service timer)
    configure_file(${CARGABAL_DE_INSTALACAO}/corvan-balanca-exportar@.${unidade}.in
                   ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca-exportar@.${unidade} @ONLY)
    install(FILES ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca-exportar@.${unidade}
            DESTINATION ${CARGABAL_PASTA_SYSTEMD})
  endforeach()
endif()

if(CARGABAL_GUI)
  configure_file(${CARGABAL_DE_INSTALACAO}/corvan-balanca.desktop.in ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca.desktop
                 @ONLY)
  install(FILES ${CARGABAL_INSTALACAO_GERADA}/corvan-balanca.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${CARGABAL_DE_INSTALACAO}/corvan-balanca.svg
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
endif()
install(FILES ${CARGABAL_DE_INSTALACAO}/cargabal.bash-completion DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
        RENAME cargabal)

# Manual pages from the programs' --help, remade whenever a program is.
set(CARGABAL_MANUAIS)
macro(cargabal_manual alvo nome)
  add_custom_command(
    OUTPUT ${CARGABAL_INSTALACAO_GERADA}/${nome}.1.gz
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/gerar-manual.sh ${CARGABAL_INSTALACAO_GERADA}/${nome}.1.gz
            ${CARGABAL_DATA_MANUAL} ${CARGABAL_PASTA_DOC}/guia-da-loja.md $<TARGET_FILE:${alvo}> ${ARGN}
    DEPENDS ${alvo} ${CMAKE_SOURCE_DIR}/scripts/gerar-manual.sh
    COMMENT "Página de manual de ${nome}"
    VERBATIM)
  list(APPEND CARGABAL_MANUAIS ${CARGABAL_INSTALACAO_GERADA}/${nome}.1.gz)
endmacro()
if(CARGABAL_DB)
  cargabal_manual(cargabal_programa cargabal exportar)
else()
  cargabal_manual(cargabal_programa cargabal)
endif()
if(CARGABAL_GUI)
  cargabal_manual(CorvanCargaBal CorvanCargaBal)
endif()
add_custom_target(manuais ALL DEPENDS ${CARGABAL_MANUAIS})
install(FILES ${CARGABAL_MANUAIS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# What Debian wants beside every package: the copyright, the changelog (compressed, without a time
# stamp so that the package is the same from one build to the next) and the shop's guide.
configure_file(${CARGABAL_DE_INSTALACAO}/changelog.in ${CARGABAL_INSTALACAO_GERADA}/changelog @ONLY)
add_custom_command(
  OUTPUT ${CARGABAL_INSTALACAO_GERADA}/changelog.gz
  COMMAND gzip -9n -c ${CARGABAL_INSTALACAO_GERADA}/changelog > ${CARGABAL_INSTALACAO_GERADA}/changelog.gz
  DEPENDS ${CARGABAL_INSTALACAO_GERADA}/changelog)
add_custom_target(changelog ALL DEPENDS ${CARGABAL_INSTALACAO_GERADA}/changelog.gz)
install(FILES ${CARGABAL_DE_INSTALACAO}/copyright ${CARGABAL_INSTALACAO_GERADA}/changelog.gz
              ${CMAKE_SOURCE_DIR}/docs/guia-da-loja.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/corvan-balanca)

foreach(script postinst postrm)
  configure_file(${CARGABAL_DE_INSTALACAO}/${script} ${CARGABAL_INSTALACAO_GERADA}/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
endforeach()
set(CARGABAL_CONTROLE_EXTRA ${CARGABAL_INSTALACAO_GERADA}/postinst ${CARGABAL_INSTALACAO_GERADA}/postrm)
if(CARGABAL_DB)
  file(WRITE ${CARGABAL_INSTALACAO_GERADA}/conffiles "${CARGABAL_PASTA_CONEXAO}/dbxconnections.ini\n")
  list(APPEND CARGABAL_CONTROLE_EXTRA ${CARGABAL_INSTALACAO_GERADA}/conffiles)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvan-balanca)
set(CPACK_PACKAGE_VENDOR "Corvan")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cargas de produtos pesáveis para balanças (Toledo, Filizola, Urano)")
set(CPACK_PACKAGE_DESCRIPTION
    "Lê os produtos vendidos por peso do banco Firebird da loja, deixa o operador
filtrá-los e marcá-los numa janela e grava os arquivos de carga que as balanças
computadoras e etiquetadoras importam, em onze leiautes: Filizola, Toledo,
Toledo MGV5, MGV5 Ver1, MGV6 e MGV7, Triunfo MGV5 Ver2 RDC429, Urano, Urano S,
Urano URF32 e Ramuza.
.
O pacote traz a janela (CorvanCargaBal), a linha de comando (cargabal, também
para cargas agendadas pelo serviço corvan-balanca-exportar@), o grupo balanca
dos operadores e um banco de demonstração.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://corvan.com.br/")
# Linked libraries (libfbclient2 among them, through Qt's driver) come from dpkg-shlibdeps; what is
# loaded at run time is named here: Qt's Firebird driver, Qt's Portuguese texts and the window's display
# plugins; adduser for the group, acl for the lock folder's group access (postinst). The Firebird server and its utilities are only for the embedded demo
# database (its engine, isql-fb of criar-banco-demo.sh): recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# `cargabal etiqueta` draws its text with the DejaVu fonts (fontconfig finds no other on a bare server).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser, fonts-dejavu-core")
if(CARGABAL_DB)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", acl, libqt6sql6-ibase")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-server-core, firebird3.0-utils")
endif()
if(CARGABAL_GUI)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CARGABAL_CONTROLE_EXTRA})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
