# The floor check: fails when a file includes a header of a floor above its own. Run as
#   cmake -DROOT=<project folder> -P cmake/FloorCheck.cmake
# Floors (the same map as the top CMakeLists.txt): 1 engine/ (headers "eng/...", test helpers
# "testing/..."), 2 framework/, 3 frontend/popups/, 4 arena/, casual/, plant/ (worlds and the
# plant game's data), 5 arena/pages/, casual/pages/, plant/pages/, 6 frontend/pages/, 7 app/;
# host/ and tools/ stand above every floor. The tests under tests/<folder>/ are held to the floor
# of <folder>. Includes that name no floor folder (the folder's own headers, system headers) pass.

# floor_of(<path relative to the project> <out>): the floor number, or "" for none.
function(floor_of path out)
  set(f "")
  if(path MATCHES "^(engine|eng|testing)/")
    set(f 1)
  elseif(path MATCHES "^framework/")
    set(f 2)
  elseif(path MATCHES "^frontend/popups/")
    set(f 3)
  elseif(path MATCHES "^(arena|casual|plant)/pages/")
    set(f 5)
  elseif(path MATCHES "^(arena|casual|plant)/")
    set(f 4)
  elseif(path MATCHES "^frontend/pages/")
    set(f 6)
  elseif(path MATCHES "^app/")
    set(f 7)
  elseif(path MATCHES "^(host|tools)/")
    set(f 8)
  endif()
  set(${out} "${f}" PARENT_SCOPE)
endfunction()

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<project folder> -P FloorCheck.cmake")
endif()

set(files)
foreach(dir IN ITEMS engine framework frontend arena casual plant app)
  foreach(base IN ITEMS "${dir}" "tests/${dir}")
    if(EXISTS ${ROOT}/${base})
      file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${base}/*.h ${ROOT}/${base}/*.cpp)
      list(APPEND files ${found})
    endif()
  endforeach()
endforeach()
list(SORT files)

set(bad 0)
foreach(file IN LISTS files)
  string(REGEX REPLACE "^tests/" "" as ${file})
  floor_of(${as} own)
  if(own STREQUAL "")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    floor_of(${header} theirs)
    if(NOT theirs STREQUAL "" AND theirs GREATER own)
      message("${file}: includes \"${header}\" of floor ${theirs} from floor ${own}")
      math(EXPR bad "${bad} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(bad GREATER 0)
  message(FATAL_ERROR "floor check: ${bad} upward include(s) in ${count} files")
endif()
message("floor check: ${count} files, no upward include")
