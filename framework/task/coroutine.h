#pragma once
// The one include of the coroutine library for Task<T>. The C++ libraries the game builds with
// differ: g++'s has <coroutine>, the browser build's older libc++ only <experimental/coroutine>
// (the same types, one namespace deeper). framework::coro names whichever one this build has.
//
// TY_CORO_SYMMETRIC_TRANSFER says whether an await may hand control straight to the next
// coroutine by returning its handle. That compiles to a tail call, which the browser build
// cannot use: its clang 14 pops a caller's stack copies of by-value arguments before a WebAssembly
// tail call reads them (a collider's centre came out as twice its position). There an await
// resumes the next coroutine itself, and a task that finishes while it is being started lets the
// awaiting one go on by itself, so a loop of such awaits does not deepen the stack.
#ifdef __EMSCRIPTEN__
#define TY_CORO_SYMMETRIC_TRANSFER 0
#else
#define TY_CORO_SYMMETRIC_TRANSFER 1
#endif

#if __has_include(<coroutine>) && (!defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000)
#include <coroutine>
namespace framework::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace framework::coro
#else
#include <experimental/coroutine>
namespace framework::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace framework::coro
#endif
