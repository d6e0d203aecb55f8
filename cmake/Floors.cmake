# The floors of the app as static libraries (see the top CMakeLists.txt for the map).
#
# tazzle_floor(<target> <floor below or ""> DIRS <folders...> [EXCLUDE <regex>]): one static
# library of every .cpp below the folders (a folder that does not exist yet adds nothing). It
# records the chain of floors it may use: itself and the chain of the floor below.
function(tazzle_floor name below)
  cmake_parse_arguments(F "" "EXCLUDE" "DIRS" ${ARGN})
  tazzle_glob(srcs ${F_DIRS})
  if(F_EXCLUDE AND srcs)
    list(FILTER srcs EXCLUDE REGEX "${F_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${TAZZLE_ROOT}/cmake/empty.cpp ${srcs})
  target_include_directories(${name} PUBLIC ${TAZZLE_ROOT})
  target_link_libraries(${name} PUBLIC eng)
  set(chain ${name})
  if(below)
    get_property(lower TARGET ${below} PROPERTY TAZZLE_CHAIN)
    list(APPEND chain ${lower})
  endif()
  set_property(TARGET ${name} PROPERTY TAZZLE_CHAIN ${chain})
endfunction()

# tazzle_link_floor(<target> <floor>): links the floor and every floor below it, each whole (the
# native entry, the exported natives and the files that only register themselves are kept), then
# the engine layer. A program linked this way cannot call into a floor above <floor>.
function(tazzle_link_floor target floor)
  get_property(chain TARGET ${floor} PROPERTY TAZZLE_CHAIN)
  string(REPLACE ";" "," items "${chain}")
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${items}>")
endfunction()
