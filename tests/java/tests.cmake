# The Java stand-in of the SDK layer (compiled with the JDK's javac) and the integration test that
# runs it in a real Java VM next to libTazzle.so. Included by tests/CMakeLists.txt.
find_package(Java COMPONENTS Development QUIET)
set(TAZZLE_JAVAC "${Java_JAVAC_EXECUTABLE}")
if(NOT TAZZLE_JAVAC AND JAVA_INCLUDE_PATH)
  # The JDK's bin folder next to the include folder that find_package(JNI) found.
  get_filename_component(_jdk_home "${JAVA_INCLUDE_PATH}" DIRECTORY)
  find_program(TAZZLE_JAVAC javac HINTS "${_jdk_home}/bin" NO_DEFAULT_PATH)
endif()

if(NOT TAZZLE_JAVAC)
  message(WARNING "javac not found: the Java VM integration test is not built")
  return()
endif()

set(_java_dir ${CMAKE_CURRENT_SOURCE_DIR}/java)
file(GLOB_RECURSE _java_sources CONFIGURE_DEPENDS ${_java_dir}/*.java)
set(_java_classes ${CMAKE_CURRENT_BINARY_DIR}/java_classes)
add_custom_command(
  OUTPUT ${_java_classes}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_java_classes}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_java_classes}
  COMMAND ${TAZZLE_JAVAC} -encoding UTF-8 -d ${_java_classes} ${_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${_java_classes}/.stamp
  DEPENDS ${_java_sources}
  COMMENT "Compiling the Java stand-in of the SDK layer"
  VERBATIM)
add_custom_target(java_standin DEPENDS ${_java_classes}/.stamp)

# The test links only the shared library, so the natives the VM finds in libTazzle.so and the code
# the test drives are one and the same copy.
file(GLOB _jvm_test_sources CONFIGURE_DEPENDS ${_java_dir}/*.cpp)
add_executable(test_java ${_jvm_test_sources})
target_include_directories(test_java PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${TAZZLE_ROOT} ${JNI_INCLUDE_DIRS})
target_link_libraries(test_java PRIVATE Tazzle eng_headers ${JNI_LIBRARIES} Threads::Threads GTest::gtest GTest::gtest_main)
target_compile_definitions(test_java PRIVATE
  TAZZLE_RES_DIR="${TAZZLE_BUILD}/res"
  TAZZLE_JAVA_CLASSES="${_java_classes}"
  TAZZLE_LIBRARY_FILE="$<TARGET_FILE:Tazzle>")
add_dependencies(test_java java_standin resources)

# The VM uses SIGSEGV internally (guard pages, implicit null checks), so a sanitizer must leave that
# signal to it; its own allocations are not the library's leaks.
set(_jvm_env "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:use_sigaltstack=0")
gtest_discover_tests(test_java DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ENVIRONMENT "${_jvm_env}")
