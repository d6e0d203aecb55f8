# tazzle_glob(OUT dir...): every .cpp below the given source folders, relative to the project's own
# source folder (missing folders are skipped).
function(tazzle_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${TAZZLE_ROOT}/${dir})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${TAZZLE_ROOT}/${dir}/*.cpp)
      list(APPEND files ${found})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
