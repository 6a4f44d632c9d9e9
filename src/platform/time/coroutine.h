#pragma once
// The one place that picks the coroutine library: <coroutine> where the standard library has it
// (g++ 12 and clang with libstdc++, both enabled by -std=c++20), <experimental/coroutine> where it
// does not (clang 14 with libc++ 13, the web build). Everything else spells `coro::`.

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace coro = std::experimental;
#else
#error "no coroutine support in this standard library"
#endif
