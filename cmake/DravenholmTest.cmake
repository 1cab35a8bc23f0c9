# A GoogleTest program of the test suite, each of its tests a test of its own in CTest:
#
#   dravenholm_add_test(NAME SOURCES file... LIBS library... [DEFINITIONS definition...]
#                       [DEPENDS target...])
#
# LIBS brings the test's main: GTest::gtest_main for plain C++, dravenholm_qt_test_support for
# tests that need a QApplication. DEFINITIONS are compile definitions; DEPENDS names programs
# the tests start, built before them.
function(dravenholm_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "dravenholm_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  if(arg_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
