# The browser build (emcmake cmake): the same targets as cmake/Dependencies.cmake, made from the
# libraries scripts/web_toolchain.sh built from Debian's sources into TY_WEB_DEPS, plus the
# header-only ones through a folder of their own. No window backend but the web one; no tests,
# benchmarks, fuzzers or build-time tools: the content comes from a native build (TY_WEB_CONTENT).
set(TY_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps" CACHE PATH "Libraries built by scripts/web_toolchain.sh")
set(TY_WEB_CONTENT "${PROJECT_SOURCE_DIR}/build/content" CACHE PATH "The built content folder packaged into the page")
set(TY_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Fonts packaged into the page")
set(TY_BUILD_SDL OFF CACHE BOOL "" FORCE)
set(TY_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(TY_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(TY_BUILD_FUZZ OFF CACHE BOOL "" FORCE)

set(web_prefix "${TY_WEB_DEPS}/prefix")
foreach(lib fmt freetype gmp gmpxx BulletDynamics BulletCollision LinearMath)
  if(NOT EXISTS "${web_prefix}/lib/lib${lib}.a")
    message(FATAL_ERROR "${web_prefix}/lib/lib${lib}.a is missing: run scripts/web_toolchain.sh first")
  endif()
endforeach()

# Exceptions are caught in the browser as on the desktop (bad data must never end the game).
add_compile_options(-fexceptions)
# Its libc++ has coroutines only under std::experimental (framework/task/coroutine.h picks them),
# which this clang calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# No WebAssembly tail calls (-mtail-call): this clang miscompiles them (framework/task/coroutine.h).

function(ty_web_library name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
                                           INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${W_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${W_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

ty_web_library(glm::glm INCLUDES "${TY_WEB_DEPS}/host-include")
ty_web_library(nlohmann_json::nlohmann_json INCLUDES "${TY_WEB_DEPS}/host-include")
ty_web_library(fmt::fmt INCLUDES "${web_prefix}/include" LIBS "${web_prefix}/lib/libfmt.a")
ty_web_library(ty::bullet INCLUDES "${web_prefix}/include/bullet"
               LIBS "${web_prefix}/lib/libBulletDynamics.a;${web_prefix}/lib/libBulletCollision.a;${web_prefix}/lib/libLinearMath.a")
ty_web_library(PkgConfig::GMPXX INCLUDES "${web_prefix}/include"
               LIBS "${web_prefix}/lib/libgmpxx.a;${web_prefix}/lib/libgmp.a")
ty_web_library(Freetype::Freetype INCLUDES "${web_prefix}/include/freetype2" LIBS "${web_prefix}/lib/libfreetype.a")
