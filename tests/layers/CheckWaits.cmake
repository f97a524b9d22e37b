# Fails when a GoogleTest source waits or checks through QTest's own macros (QTRY_VERIFY,
# QTRY_COMPARE, QVERIFY, QCOMPARE and their kin). Inside a GoogleTest body a failing one only
# prints and returns from the function, and the test passes: a test that cannot fail. Waits
# go through WaitFor (tests/ui/WaitFor.h) under ASSERT_TRUE instead.
#
#   cmake -DTESTS=<the project's tests folder> -P CheckWaits.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources "${TESTS}/*.cpp" "${TESTS}/*.h")
set(faults "")
foreach(file IN LISTS sources)
  file(READ "${file}" text)
  if(NOT text MATCHES "#include <gtest/")
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "Q(TRY_[A-Z_0-9]+|VERIFY[A-Z_0-9]*|COMPARE[A-Z_0-9]*|FAIL|EXPECT_FAIL|SKIP) *\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()  # what followed a semicolon of the line, split off as a list element
    endif()
    file(RELATIVE_PATH where "${TESTS}" "${file}")
    list(APPEND faults "${where}: ${line}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "QTest's checking macros in GoogleTest sources (they cannot fail a "
    "GoogleTest test; wait with WaitFor under ASSERT_TRUE):\n  ${text}")
endif()
message(STATUS "no GoogleTest source checks through QTest's macros")
