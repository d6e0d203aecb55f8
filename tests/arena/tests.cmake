# The arena worlds' tests: headless, on the built tables, without pictures or armatures.
tazzle_test_folder(arena ${CORE} ${ENG_TEST_LIBS})
