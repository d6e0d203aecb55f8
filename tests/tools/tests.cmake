# The resource tool's tests, and the checks of the shipped runtime tree.
tazzle_test_folder(tools)

# The runtime tree holds every file of the catalogue res/catalogue.txt, with the animations,
# lengths, bones and sizes it lists (tools/resbuild/Catalogue.h).
add_test(NAME res_catalogue COMMAND resbuild check ${TAZZLE_ROOT}/res/catalogue.txt ${TAZZLE_BUILD}/res)
