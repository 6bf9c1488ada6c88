# torqueyard as a web page: torqueyard.html (from platform/web/shell.html), .js, .wasm and .data,
# the last holding the built content and the fonts, unpacked into the page's memory file system.
set_target_properties(torqueyard PROPERTIES SUFFIX ".html")
set(web_shell "${PROJECT_SOURCE_DIR}/platform/web/shell.html")

# The fonts, cut down to what the game draws (scripts/web_fonts.py): the regular and bold faces of
# the UI's font (nothing is drawn slanted) and the few CJK characters of the game's own texts.
find_program(TY_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(TY_WEB_CJK_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "The CJK font cut down for the page")
set(web_fonts "${CMAKE_BINARY_DIR}/page-fonts")
set(web_font_files "${web_fonts}/DejaVuSans.ttf" "${web_fonts}/DejaVuSans-Bold.ttf" "${web_fonts}/wqy-microhei.ttc")
set(web_text_dirs)
foreach(dir core data services garage race meta app content)
  list(APPEND web_text_dirs "${PROJECT_SOURCE_DIR}/${dir}")
endforeach()
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*" "${PROJECT_SOURCE_DIR}/garage/*.cpp"
     "${PROJECT_SOURCE_DIR}/race/*.cpp" "${PROJECT_SOURCE_DIR}/meta/*.cpp" "${PROJECT_SOURCE_DIR}/services/*.cpp")
add_custom_command(OUTPUT ${web_font_files}
  COMMAND ${TY_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web_fonts.py ${web_fonts} ${TY_WEB_FONTS} ${TY_WEB_CJK_FONT} ${web_text_dirs}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web_fonts.py ${web_texts}
  COMMENT "Cutting the page's fonts down to what the game draws")
add_custom_target(web_fonts DEPENDS ${web_font_files})
add_dependencies(torqueyard web_fonts)

# The sounds are made in the page when it starts, by the synthesiser the native build's sound_gen
# uses (art/sound/), rather than downloaded: app/main.cpp writes them where the content's sounds belong.
target_compile_definitions(torqueyard PRIVATE TY_WEB_SOUNDS=1)

target_link_options(torqueyard PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  -sFETCH=1 -lidbfs.js
  # main() returns after it hands the frame loop to the browser; the game lives on.
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_ty_web_probe"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
  # The minifier of Debian's emscripten crashes on the page.
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_shell}"
  "SHELL:--exclude-file *.wav"
  "SHELL:--preload-file ${TY_WEB_CONTENT}@/content"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET torqueyard APPEND PROPERTY LINK_DEPENDS "${web_shell}" ${web_font_files})

# The web app manifest and the service worker that keeps the page for starts without a network
# lie beside the page; its logo is drawn by the native build's web_art and its icons by icon_gen (scripts/web.sh).
foreach(file manifest.webmanifest service_worker.js)
  configure_file("${PROJECT_SOURCE_DIR}/platform/web/${file}" "${CMAKE_BINARY_DIR}/${file}" COPYONLY)
endforeach()
