# Toolchain of the portability check: clang against libc++, as the web and phone builds compile,
# instead of g++ against libstdc++. The portability preset also sets PLAYHOUSE_SYNTAX_ONLY, so the
# check compiles every source and generates nothing (cmake/syntax_only.cmake).
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
