# Every source is compiled for its errors only: each compile checks its source and leaves an empty
# object file behind, and archiving or linking only touches its output, so the usual build walks
# the whole tree in parallel (`cmake --preset portability && cmake --build --preset portability`).
# Included after the packages are found: the compiler checks of project() need the real rules.
set(CMAKE_CXX_COMPILE_OBJECT
  "<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -fsyntax-only <SOURCE> && \"${CMAKE_COMMAND}\" -E touch <OBJECT>")
set(CMAKE_CXX_CREATE_STATIC_LIBRARY "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
set(CMAKE_CXX_LINK_EXECUTABLE "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
# The test programs are never run here: their tests are listed when ctest asks, not after a link.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
