# The file-system calls of a second host run (tools/fs-calls.sh): at most 150 stat-family calls
# and no resource file opened twice; skipped where strace is not installed.
add_test(NAME boot_file_system_calls COMMAND bash ${TAZZLE_ROOT}/tools/fs-calls.sh $<TARGET_FILE:tazzle> 150)
set_tests_properties(boot_file_system_calls PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
