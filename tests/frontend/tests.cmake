# The front end's pages and popups, over the framework and the engine.
tazzle_test_folder(frontend ${CORE} ${ENG_TEST_LIBS})
