# The folders of the source tree as layers: each library reaches the headers of its own folder and of the
# libraries it links, nothing else. Includes name the folder from the source root
# (`#include "cargabal/leitura/Leitura.h"`), but no library has the source root on its include path: each
# folder is offered through an include root of its own in the build tree (raizes/<library>/, holding a
# link to the folder), which only the library and the libraries that link it receive. A header of a layer
# above, or of a library not linked, is not found: the build fails where the include is written.

# Gives `alvo` the include root of `pasta` (a folder below the source root, such as "cargabal/modelo"):
# PUBLIC for a library, INTERFACE for an interface library.
function(raiz_de_inclusao alvo pasta)
  set(raiz ${CMAKE_BINARY_DIR}/raizes/${alvo})
  get_filename_component(acima ${raiz}/${pasta} DIRECTORY)
  file(MAKE_DIRECTORY ${acima})
  # Made again at every configure: a worktree moved elsewhere leaves a link to the old place.
  file(REMOVE ${raiz}/${pasta})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${pasta} ${raiz}/${pasta} SYMBOLIC RESULT falha)
  if(falha)
    # A system that refuses symbolic links (Windows without the developer mode) builds from the source
    # root: the build works, only the layers are no longer checked by it.
    message(WARNING "raiz de inclusão de ${alvo}: o link para ${pasta} não foi criado (${falha}); "
                    "sem ele a ordem das camadas não é verificada neste build")
    set(raiz ${CMAKE_SOURCE_DIR})
  endif()
  get_target_property(tipo ${alvo} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${alvo} INTERFACE ${raiz})
  else()
    target_include_directories(${alvo} PUBLIC ${raiz})
  endif()
endfunction()

# cargabal_camada(<folder> [USA <layers>...] [USA_DENTRO <layers>...] FONTES <files>...)
# The library cargabal_<folder> of the generator's folder cargabal/<folder>. USA: the layers its headers
# include (PUBLIC); USA_DENTRO: the layers only its sources include (PRIVATE). A layer may only use layers
# declared before it, so the layers are declared bottom up and the order has no circle.
set_property(GLOBAL PROPERTY CARGABAL_CAMADAS "")
function(cargabal_camada pasta)
  cmake_parse_arguments(C "" "" "USA;USA_DENTRO;FONTES" ${ARGN})
  get_property(abaixo GLOBAL PROPERTY CARGABAL_CAMADAS)
  foreach(usada IN LISTS C_USA C_USA_DENTRO)
    if(NOT usada IN_LIST abaixo)
      message(FATAL_ERROR "camada ${pasta}: usa ${usada}, que não é uma camada declarada abaixo dela "
                          "(as camadas são declaradas de baixo para cima em cargabal/CMakeLists.txt)")
    endif()
  endforeach()
  list(TRANSFORM C_FONTES PREPEND ${pasta}/)
  list(TRANSFORM C_USA PREPEND cargabal_)
  list(TRANSFORM C_USA_DENTRO PREPEND cargabal_)
  add_library(cargabal_${pasta} STATIC ${C_FONTES})
  raiz_de_inclusao(cargabal_${pasta} cargabal/${pasta})
  target_link_libraries(cargabal_${pasta} PUBLIC Qt6::Core ${C_USA} PRIVATE ${C_USA_DENTRO})
  set_property(GLOBAL APPEND PROPERTY CARGABAL_CAMADAS ${pasta})
endfunction()

# Once every layer is declared: no link added elsewhere reaches a layer that is not below (a circle the
# linker would accept between static libraries).
function(cargabal_verificar_camadas)
  get_property(camadas GLOBAL PROPERTY CARGABAL_CAMADAS)
  set(abaixo "")
  foreach(pasta IN LISTS camadas)
    foreach(propriedade LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(ligadas cargabal_${pasta} ${propriedade})
      foreach(ligada IN LISTS ligadas)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" ligada "${ligada}")
        if(ligada MATCHES "^cargabal_(.*)$" AND NOT CMAKE_MATCH_1 IN_LIST abaixo)
          message(FATAL_ERROR "camada ${pasta}: ligada a ${ligada}, que não está abaixo dela")
        endif()
      endforeach()
    endforeach()
    list(APPEND abaixo ${pasta})
  endforeach()
endfunction()
