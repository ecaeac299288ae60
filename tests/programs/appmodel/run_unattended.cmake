# Runs the demonstration program unattended and checks its exit code and the message boxes it logged.
# -DPROGRAM=... -DARGS=a;b -DEXPECT_CODE=n -DEXPECT_LOG=regex
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE log OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT code EQUAL EXPECT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\n${log}")
endif()
if(NOT log MATCHES "${EXPECT_LOG}")
  message(FATAL_ERROR "the log does not say \"${EXPECT_LOG}\":\n${log}")
endif()
