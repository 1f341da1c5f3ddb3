# Each layer's own include root keeps it from seeing the layers above it: for
# every layer and every layer above it, a file that includes a header of its
# own layer and then one of the layer above is compiled with that layer's
# include path, as the layer's library compiles. The first include must be
# found and the second refused by the compiler.
#
#     cmake -DCXX=compiler -DPROBES=folder -DLAYERS="platform|toolkit|..."
#           -DHEADERS="platform/graph.h|..." -DINCLUDES_<layer>="dir|dir|..." -P includes_up.cmake
file(MAKE_DIRECTORY ${PROBES})
string(REPLACE "|" ";" LAYERS "${LAYERS}")
string(REPLACE "|" ";" HEADERS "${HEADERS}")
list(LENGTH LAYERS count)
math(EXPR last "${count} - 1")
set(faults 0)
set(probes 0)
foreach(i RANGE ${last})
  list(GET LAYERS ${i} layer)
  list(GET HEADERS ${i} own)
  if(NOT DEFINED INCLUDES_${layer})
    continue()
  endif()
  string(REPLACE "|" ";" dirs "${INCLUDES_${layer}}")
  list(TRANSFORM dirs PREPEND "-I")
  math(EXPR next "${i} + 1")
  if(next GREATER last)
    continue()
  endif()
  foreach(j RANGE ${next} ${last})
    list(GET LAYERS ${j} above)
    list(GET HEADERS ${j} up)
    set(probe ${PROBES}/${layer}_sees_${above}.cpp)
    file(WRITE ${probe} "#include \"${own}\"\n#include \"${up}\"\n")
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${dirs} ${probe}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    math(EXPR probes "${probes} + 1")
    string(REGEX MATCH "${up}'?:? (No such file or directory|file not found)" refused "${out}")
    if(rc EQUAL 0)
      message("${layer}/ sees ${up}: compiled")
      math(EXPR faults "${faults} + 1")
    elseif(NOT refused OR out MATCHES "${own}'?:? (No such file or directory|file not found)")
      message("${layer}/: the probe failed for another reason:\n${out}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
message("${probes} includes pointing up, ${faults} not refused by the compiler")
if(probes EQUAL 0 OR faults GREATER 0)
  message(FATAL_ERROR "an include pointing up is not refused")
endif()
