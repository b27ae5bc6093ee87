# cmake -DROOT=<tree> -P QtChecksOutsideQTest.cmake
# Fails, naming each line, when a test uses one of QTest's checking macros. The suite runs under
# gtest, not QTest's runner: there a failed QVERIFY, QCOMPARE or QTRY_* only returns from the
# function, so a test whose wait ran out ends as passed. A wait is
# ASSERT_TRUE(QTest::qWaitFor(condition, limit)).
file(GLOB_RECURSE sources "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
set(offences "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "(QTRY_[A-Z_]+|QVERIFY[A-Z_0-9]*|QCOMPARE[A-Z_]*|QFAIL|QEXPECT_FAIL)[ \t]*\\(")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH where "${ROOT}" "${source}")
    string(STRIP "${line}" line)
    string(APPEND offences "\n  ${where}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "QTest's checks pass silently under gtest; wait with ASSERT_TRUE(QTest::qWaitFor(...)):${offences}")
endif()
