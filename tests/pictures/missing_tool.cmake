# Stands in for a test whose tool was not found when the build was configured.
message(FATAL_ERROR "${TOOL} was not found when the build was configured; install ${PACKAGE} and configure again")
