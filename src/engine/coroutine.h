#pragma once
// The standard coroutine names. The browser toolchain's libc++ 13 has them only in
// <experimental/coroutine>, under std::experimental, which its clang looks in as well.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
