# Fails the build when src/engine reaches into the game, or src/game or a runtime header into a platform library.
# Run with -D ROOT=<the repository>.
cmake_minimum_required(VERSION 3.25)

# A standard header has neither a folder nor an extension; every library's header has one or the other.
set(library_include "^#include <[^>]*[./]")

function(forbid_in file pattern why)
  file(STRINGS ${file} lines REGEX "${pattern}")
  if(lines)
    message(SEND_ERROR "${file}: ${why}: ${lines}")
  endif()
endfunction()

function(forbid files pattern why)
  file(GLOB_RECURSE found ${files})
  foreach(file IN LISTS found)
    forbid_in(${file} "${pattern}" "${why}")
  endforeach()
endfunction()

forbid("${ROOT}/src/engine/*" "^#include [\"<](\\.\\./)*(game|app)/" "the runtime knows no game")
forbid("${ROOT}/src/game/*" "${library_include}" "the game knows no library")
forbid("${ROOT}/src/game/*" "^#include \"([^eg]|e[^n]|g[^a])" "the game includes only engine/ and game/")

# Nor may a library come in by way of a runtime header that the game includes.
file(GLOB_RECURSE pending ${ROOT}/src/game/*)
set(seen)
while(pending)
  list(POP_BACK pending file)
  file(STRINGS ${file} includes REGEX "^#include \"engine/")
  list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "${ROOT}/src/\\1")
  foreach(header IN LISTS includes)
    if(EXISTS ${header} AND NOT header IN_LIST seen)
      list(APPEND seen ${header})
      list(APPEND pending ${header})
      forbid_in(${header} "${library_include}" "the game includes this header, so it may include no library")
    endif()
  endforeach()
endwhile()
