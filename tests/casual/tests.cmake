# The casual games' worlds, stepped headless.
tazzle_test_folder(casual ${CORE} ${ENG_TEST_LIBS})
