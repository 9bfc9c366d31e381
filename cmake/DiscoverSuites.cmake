# Run by ctest (through TEST_INCLUDE_FILES) when it starts: lists the suites of one GoogleTest
# program and adds one test per suite. Reads VELTA_TEST_PROGRAM, VELTA_TEST_NAME and
# VELTA_TEST_WRAPPER (a command that runs the program on its own display; may be empty), and
# VELTA_EVERY_FONT_SET_SUITES, VELTA_FONT_SETS and VELTA_FONT_SET_FOLDER: the suites that run
# again with each named font set (FONTCONFIG_FILE=<folder>/<set>.conf).

set(suites "")
if(EXISTS "${VELTA_TEST_PROGRAM}")
  execute_process(COMMAND "${VELTA_TEST_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_QUIET)
  if(listed EQUAL 0)
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      # Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam");
      # case lines are indented.
      if(line MATCHES "^([^ #][^ ]*)\\.")
        list(APPEND suites "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
endif()

if(suites)
  foreach(suite IN LISTS suites)
    add_test("${VELTA_TEST_NAME}.${suite}" ${VELTA_TEST_WRAPPER} "${VELTA_TEST_PROGRAM}"
      "--gtest_filter=${suite}.*" --gtest_color=no)
    set_tests_properties("${VELTA_TEST_NAME}.${suite}" PROPERTIES TIMEOUT 900
      ENVIRONMENT "OMP_NUM_THREADS=2")
    # list(FIND): ctest reads this file without the policies that IN_LIST needs.
    list(FIND VELTA_EVERY_FONT_SET_SUITES "${suite}" every_font_set)
    if(every_font_set GREATER -1)
      foreach(set IN LISTS VELTA_FONT_SETS)
        add_test("${VELTA_TEST_NAME}.${suite}.${set}" ${VELTA_TEST_WRAPPER}
          "${VELTA_TEST_PROGRAM}" "--gtest_filter=${suite}.*" --gtest_color=no)
        set_tests_properties("${VELTA_TEST_NAME}.${suite}.${set}" PROPERTIES TIMEOUT 900
          ENVIRONMENT "OMP_NUM_THREADS=2;FONTCONFIG_FILE=${VELTA_FONT_SET_FOLDER}/${set}.conf")
      endforeach()
    endif()
  endforeach()
else()
  # The program is missing or could not even list its tests: run it whole so that the
  # failure shows.
  add_test("${VELTA_TEST_NAME}" ${VELTA_TEST_WRAPPER} "${VELTA_TEST_PROGRAM}" --gtest_color=no)
endif()
