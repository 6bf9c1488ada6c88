// Mesa leaks a little inside every OpenGL program, and these tests all open OpenGL: the leak
// checker stays quiet in this test program only. Address and undefined-behaviour checks stay on.
extern "C" int __lsan_is_turned_off() { return 1; }
