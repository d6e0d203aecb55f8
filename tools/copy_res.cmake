# Copies the resource sources into the runtime tree as they are, except the table sources under
# res/tables/ (those are encoded into data/*.bin by resbuild), the manifest generated.txt (its
# files are written by resbuild) and the catalogue catalogue.txt (the tree is checked against it). Run with -DSRC=<res> -DDST=<build>/res.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
# The tree is written afresh, so a file moved or removed in the sources does not stay behind.
file(REMOVE_RECURSE ${DST})
file(MAKE_DIRECTORY ${DST})
foreach(e IN LISTS entries)
  if(e STREQUAL "tables" OR e STREQUAL "generated.txt" OR e STREQUAL "catalogue.txt")
    continue()
  endif()
  file(COPY ${SRC}/${e} DESTINATION ${DST})
endforeach()
