cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<project root> -P CheckLayers.cmake
# Refuses an include that runs the wrong way between the layers and game folders: each folder may
# include only itself and the folders below it, whether it names the file in quotes or in angle
# brackets. Every include names its file from the project root, so a relative one ("../x.h",
# "./x.h") cannot slip past the check. Libraries of other platforms (SDL, OpenGL, EGL, FreeType,
# emscripten) are the platform layer's alone, and Bullet is the engine's. The one exception is the
# program's entry (app/main.cpp), which hands its loop to the browser.
#
# The libraries all take the project root as their include folder, so the compiler would find an
# upward header; this check is what keeps the order, and it runs before the lowest layers build.
set(below_engine "")
set(below_tween "engine")
set(below_framework "engine;tween")
set(below_platform "engine")
set(below_core "engine;tween;framework")
set(below_art "engine;tween;framework;core")
set(below_data "engine;tween;framework;core;art")
set(below_services "engine;tween;framework;core;art;data")
set(below_garage "engine;tween;framework;core;art;data;services")
set(below_race "engine;tween;framework;core;art;data;services")
set(below_meta "engine;tween;framework;core;art;data;services")
set(below_app "engine;tween;framework;platform;core;art;data;services;garage;race;meta;app")
# The build-time tools write the content the data folder reads: they stand beside data/. The
# programs in tools/ that play the whole game (the career simulator, the pacing report) stand
# beside app/.
set(below_tools "engine;tween;framework;core;art;data")
include(${CMAKE_CURRENT_LIST_DIR}/WholeGameTools.cmake)
set(project_folders engine tween framework platform core art data services garage race meta app tools)
set(platform_entries "app/main.cpp")

set(problems "")
foreach(folder ${project_folders})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH rel ${ROOT} ${file})
    set(allowed ${folder} ${below_${folder}})
    if(rel MATCHES "^tools/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST ty_whole_game_tools)
      set(allowed tools ${below_app})
    endif()
    foreach(line ${includes})
      if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
        continue()
      endif()
      set(path ${CMAKE_MATCH_1})
      if(path MATCHES "^\\.\\.?/" OR path MATCHES "/\\.\\.?/")
        list(APPEND problems "${rel}: includes name their file from the project root, not relative to the including file (${line})")
      elseif(path MATCHES "^([a-z_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(target IN_LIST project_folders AND NOT target IN_LIST allowed)
          list(APPEND problems "${rel}: ${folder}/ may not include ${target}/ (${line})")
        endif()
      endif()
      if(path MATCHES "^(SDL|GLES|GL/|EGL|ft2build|freetype|emscripten)")
        if(NOT folder STREQUAL "platform" AND NOT rel IN_LIST platform_entries)
          list(APPEND problems "${rel}: only platform/ includes ${CMAKE_MATCH_1} (${line})")
        endif()
      elseif(path MATCHES "^(bt[A-Z]|Bullet|LinearMath|BulletCollision|BulletDynamics)")
        if(NOT folder STREQUAL "engine")
          list(APPEND problems "${rel}: only engine/ includes Bullet (${line})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes that run the wrong way between layers (each folder uses only the ones below it: "
                      "engine, tween, framework, then core, art, data (and the build tools), services, then garage | race | meta, "
                      "then app (and the tools that play the whole game)):\n  ${text}")
endif()
