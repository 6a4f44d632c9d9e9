# The web build (scripts/web configures it with emcmake): the game as playhouse.html, .js and
# .wasm, with the content packed beside them as playhouse.data and preloaded before main runs.
# The page (web/shell.html) fills the screen; web/pre.js keeps the saved preferences in the
# browser's storage. The dependencies are built for the web by scripts/web itself.

set(PLAYHOUSE_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# SDL's sound resumes the page's audio after the first touch through these library functions;
# a response file keeps their "$" away from every shell on the way.
file(WRITE ${CMAKE_BINARY_DIR}/web_library_funcs.txt "[\"$autoResumeAudioContext\",\"$dynCall\"]")
set_target_properties(playhouse PROPERTIES SUFFIX ".html")
target_link_options(playhouse PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_playhouse_scene,_playhouse_object,_playhouse_press_point,_playhouse_screen_point,_playhouse_pref
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.txt"
  -sMINIFY_HTML=0
  --shell-file ${PLAYHOUSE_WEB_DIR}/shell.html
  --pre-js ${PLAYHOUSE_WEB_DIR}/pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.synth"
  "SHELL:--exclude-file *.md")
set_property(TARGET playhouse APPEND PROPERTY LINK_DEPENDS
  ${PLAYHOUSE_WEB_DIR}/shell.html ${PLAYHOUSE_WEB_DIR}/pre.js)
