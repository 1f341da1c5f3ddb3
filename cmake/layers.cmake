# The game's layers, for every build of it: the native one (CMakeLists.txt),
# the browser's (web/CMakeLists.txt) and the fuzz targets' (tests/fuzz). One
# folder a layer, from the bottom up, each its own library torv_<layer> of the
# folder's sources, linked only to the layers below it:
#
#     platform < toolkit < market < core < screens < demo
#
# Include roots, one a layer: <build>/layers/<layer>/ holds links to that
# layer's folder and the folders below it, and is the only include path of the
# layer's library, so that an include pointing up ("screens/street.h" from
# market/) is not found by the compiler, whichever compiler it is. A library's
# root passes on to what links it; the tests' and tools' own folders have a
# root of their own (torv_sources_root). tools/layering checks the includes'
# order too, and that the compilers refuse one pointing up
# (torv_layer_probes_test).
set(TORV_LAYERS platform toolkit market core screens demo)
get_filename_component(TORV_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(TORV_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# The platform's files that only one build compiles. The machine's: its window
# and speaker through SDL, its screenshots through libpng, and what its C and
# C++ libraries do their own way (native_host.cpp). The browser's: the page
# (web_backend.cpp) and what the page and emscripten's libraries do their own
# way (web_host.cpp). The rest of the platform is the same code for both.
set(TORV_NATIVE_PLATFORM sdl_backend.cpp screenshots.cpp native_host.cpp)
set(TORV_WEB_PLATFORM web_backend.cpp web_host.cpp)

function(torv_root_link root folder)
  set(link ${TORV_LAYER_ROOTS}/${root}/${folder})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(target STREQUAL ${TORV_ROOT}/${folder})
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(MAKE_DIRECTORY ${TORV_LAYER_ROOTS}/${root})
  file(CREATE_LINK ${TORV_ROOT}/${folder} ${link} SYMBOLIC)
endfunction()

# The warnings every build of the game asks for. With TORV_WERROR they stop
# the build: ./test's builds turn it on, so that no warning gets in; ./run
# does not, so that a newer compiler's new warning never keeps a player's game
# from being built.
option(TORV_WERROR "Turn every compiler warning into an error" OFF)
function(torv_warnings)
  add_compile_options(-Wall -Wextra)
  # GCC 12 warns -Wrestrict inside libstdc++'s own string concatenation at
  # -O2 (GCC bug 105651, mended in GCC 13): a false alarm about code that is
  # not ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
  endif()
  if(TORV_WERROR)
    add_compile_options(-Werror)
  endif()
endfunction()

# The roots of every layer.
function(torv_layer_roots)
  set(seen)
  foreach(layer ${TORV_LAYERS})
    list(APPEND seen ${layer})
    foreach(folder ${seen})
      torv_root_link(${layer} ${folder})
    endforeach()
  endforeach()
endfunction()

# torv_layer_root(target layer [PUBLIC|PRIVATE]): the target sees that layer
# and the layers below it.
function(torv_layer_root target layer)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  target_include_directories(${target} ${scope} ${TORV_LAYER_ROOTS}/${layer})
endfunction()

# torv_sources_root(target): "tests/..." and "tools/..." for a test or a tool.
function(torv_sources_root target)
  target_include_directories(${target} PRIVATE ${TORV_LAYER_ROOTS}/sources)
endfunction()

# torv_layer_sources(var folder): the sources of the layer in this build,
# without a program's main (screens/main.cpp, demo/main.cpp) and, in
# platform/, without the other build's own files.
function(torv_layer_sources var folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${TORV_ROOT}/${folder}/*.cpp)
  list(REMOVE_ITEM srcs ${TORV_ROOT}/${folder}/main.cpp)
  if(folder STREQUAL platform)
    if(EMSCRIPTEN)
      set(others ${TORV_NATIVE_PLATFORM})
    else()
      set(others ${TORV_WEB_PLATFORM})
    endif()
    list(TRANSFORM others PREPEND ${TORV_ROOT}/platform/)
    list(REMOVE_ITEM srcs ${others})
  endif()
  set(${var} ${srcs} PARENT_SCOPE)
endfunction()

# torv_layer(lib folder [libraries below...]): the layer's library, which sees
# only its own root and links the layers below it.
function(torv_layer lib folder)
  torv_layer_sources(srcs ${folder})
  add_library(${lib} STATIC ${srcs})
  torv_layer_root(${lib} ${folder})
  target_link_libraries(${lib} PUBLIC ${ARGN})
endfunction()

# The test that the build's compiler refuses an include pointing up: for every
# layer and every layer above it, a file that includes a header of its own
# layer and then one of the layer above is compiled with the include path of
# the layer's library (tools/layering/includes_up.cmake).
function(torv_layer_probes_test)
  set(probe_args)
  foreach(layer ${TORV_LAYERS})
    list(APPEND probe_args "-DINCLUDES_${layer}=$<JOIN:$<TARGET_PROPERTY:torv_${layer},INCLUDE_DIRECTORIES>,|>")
  endforeach()
  list(JOIN TORV_LAYERS "|" layers)
  add_test(NAME Layers.CompilerRefusesIncludesPointingUp
    COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DPROBES=${CMAKE_BINARY_DIR}/scratch/layer_probes
      -DLAYERS=${layers}
      -DHEADERS=platform/screen.h|toolkit/window.h|market/lot.h|core/state.h|screens/street.h|demo/demo_rec.h
      ${probe_args} -P ${TORV_ROOT}/tools/layering/includes_up.cmake)
endfunction()
