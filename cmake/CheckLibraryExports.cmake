cmake_minimum_required(VERSION 3.20)
# Run with cmake -P: -DNM=<nm> -DLIBRARY=<libgame.so> -DDEV_ARCHIVE=<libgame_dev.a>.
# The shipped library lets only the JNI entry points out, and holds nothing of the
# development aids: none of their symbols is defined in it and no gallery name is in it.
foreach(var NM LIBRARY DEV_ARCHIVE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not given")
  endif()
endforeach()

function(defined_symbols out)
  execute_process(COMMAND ${NM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} ${ARGN} failed (${rc})")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  foreach(line IN LISTS lines)
    # "<address> <type> <name>"; archives also list their members ("file.o:") and blank lines.
    if(line MATCHES "^[0-9a-fA-F]+ ([A-Za-z]) (.+)$")
      list(APPEND names "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Every exported symbol is a JNI entry point, and there is at least the load hook.
defined_symbols(exported -D --defined-only ${LIBRARY})
set(faults "")
set(has_onload FALSE)
foreach(entry IN LISTS exported)
  string(REGEX REPLACE "^. " "" name "${entry}")
  if(name STREQUAL "JNI_OnLoad")
    set(has_onload TRUE)
  elseif(NOT name MATCHES "^(Java_.+|JNI_OnUnload)$")
    list(APPEND faults "exported: ${name}")
  endif()
endforeach()
if(NOT has_onload)
  list(APPEND faults "JNI_OnLoad is not exported")
endif()

# No global code or data of the development archive is defined in the library, local or not.
# The library's tens of thousands of symbols are searched as nm's text: a list of them built
# one append at a time took most of a minute on a sanitized build.
defined_symbols(dev_all --defined-only ${DEV_ARCHIVE})
execute_process(COMMAND ${NM} --defined-only ${LIBRARY} RESULT_VARIABLE rc OUTPUT_VARIABLE lib_text ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} --defined-only ${LIBRARY} failed (${rc})")
endif()
# Every line "<address> <type> <name>" then ends in "\n", and a name is found as " <name>\n".
string(APPEND lib_text "\n")
foreach(entry IN LISTS dev_all)
  if(entry MATCHES "^[TDBR] (.+)$")
    string(FIND "${lib_text}" " ${CMAKE_MATCH_1}\n" at)
    if(NOT at EQUAL -1)
      list(APPEND faults "development symbol inside: ${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

# Nor any text naming a gallery (a stripped library keeps its strings).
file(STRINGS ${LIBRARY} gallery_texts REGEX "[Gg]allery")
foreach(text IN LISTS gallery_texts)
  list(APPEND faults "gallery text inside: ${text}")
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "${LIBRARY}:\n  ${report}")
endif()
list(LENGTH exported count)
message(STATUS "${LIBRARY}: ${count} JNI entry points exported, no development code inside")
