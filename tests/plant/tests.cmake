# The plant-defence game's tests: its data, bases and lawn objects.
tazzle_test_folder(plant ${CORE} ${ENG_TEST_LIBS})
