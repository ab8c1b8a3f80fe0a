# Stands in for every browser scenario when the web build was configured without
# Node.js on PATH.
message(FATAL_ERROR "no Node.js (node) was found when the web build was configured: "
  "install Debian's nodejs and npm (scripts/test.sh installs them), then configure build-web again")
