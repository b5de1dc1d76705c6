# Where an installed copy keeps its programs, its connection file and its state, decided once here
# (GNUInstallDirs) and handed to the programs through a configured header (instalacao/Configuracao.h.in).
#
# The package installs into /usr: the programs in /usr/bin, the connection file in
# /etc/corvan-balanca/ and the settings file, the loads and the demo's database in
# /var/lib/corvan-balanca/. A program that runs from any other folder (the build folder, an unpacked
# copy, a Windows installation) keeps everything beside its executable.

# A build folder configured when the installed copy lived in /opt/corvan-balanca has that folder forced
# into its cache as the default; it moves to /usr with the new default.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR CMAKE_INSTALL_PREFIX STREQUAL "/opt/corvan-balanca")
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Pasta da instalação" FORCE)
endif()
include(GNUInstallDirs)
set(CARGABAL_PASTA_PROGRAMAS ${CMAKE_INSTALL_FULL_BINDIR})
set(CARGABAL_PASTA_CONEXAO ${CMAKE_INSTALL_FULL_SYSCONFDIR}/corvan-balanca)
set(CARGABAL_PASTA_ESTADO ${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/corvan-balanca)
set(CARGABAL_PASTA_DADOS ${CMAKE_INSTALL_FULL_DATADIR}/corvan-balanca)
# The shop's operators: the package creates the group, and the shared folders belong to it.
set(CARGABAL_GRUPO balanca CACHE STRING "Grupo dos operadores da instalação")
