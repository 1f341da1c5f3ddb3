# The catalogues' test: the committed template is what torv_potgen makes of the
# tables now, every catalogue passes msgfmt --check, and each holds every text
# of the template. While a catalogue is being filled an untranslated or fuzzy
# entry is let pass (STRICT off); strict, it fails the test, as a text the
# game would show in Russian in the middle of another language.
#     cmake -DPOTGEN=... -DMODEL=... -DPO_DIR=... -DSTRICT=ON|OFF -P check_catalogues.cmake
execute_process(COMMAND ${POTGEN} ${MODEL} OUTPUT_VARIABLE made RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "torv_potgen failed")
endif()
file(READ ${PO_DIR}/torvel.pot committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "po/torvel.pot is not what the text tables make now. Make it again and merge the "
                      "catalogues with it:\n"
                      "    build/torv_potgen build/game/TASK/default.dat > po/torvel.pot\n"
                      "    msgmerge --update --no-wrap --backup=none po/en.po po/torvel.pot")
endif()
file(GLOB catalogues ${PO_DIR}/*.po)
foreach(po ${catalogues})
  execute_process(COMMAND msgfmt --check --statistics -o /dev/null ${po} RESULT_VARIABLE rc ERROR_VARIABLE out)
  message("${po}: ${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${po} fails msgfmt --check")
  endif()
  if(STRICT)
    set(lenient)
  else()
    set(lenient --use-untranslated --use-fuzzy)
  endif()
  execute_process(COMMAND msgcmp ${lenient} ${po} ${PO_DIR}/torvel.pot RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${po} lacks texts of po/torvel.pot (or holds them fuzzy or untranslated):\n${out}\n"
                        "Merge it with the template (msgmerge --update --no-wrap --backup=none ${po} "
                        "po/torvel.pot) and translate what it lacks.")
  endif()
endforeach()
